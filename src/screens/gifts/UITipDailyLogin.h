// The calendar of the seven-day login streak, which pays today's coins.
#pragma once

#include "core/stores/DataLogin.h"
#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Text;

class UILoginDayItem final : public Component {
public:
    void SetState(int id, LoginDay state, int reward);
    void ChangeToGot() { ShowState(LoginDay::Collected); }

    /// The base look, and the marks of a collected day and of today that lie over it.
    Ref<Node> mCommon;
    Ref<Node> mGot;
    Ref<Node> mGet;
    Ref<Text> mCommonId;
    Ref<Text> mGetId;
    Ref<Text> mRewardCount;
    LoginDay mState = LoginDay::Later;

private:
    void ShowState(LoginDay state);
};

class UITipDailyLogin final : public UIFloatDialog {
public:
    static constexpr std::array<int, kLoginStreakDays> mRewardCount{25, 50, 50, 75, 100, 100, 200};

    void SetStates(const LoginWeek& states);
    /// Pays at once, so that leaving the game with the dialog open loses nothing.
    void AfterShow() override;
    /// Celebrates, and closes a little later.
    void GetReward();
    void FbShare() {}

    Ref<Text> mRewardCounttext;
    Ref<Node> mReward;
    std::array<Ref<UILoginDayItem>, kLoginStreakDays> mLoginDays;

private:
    void onUpdate() override {}

    /// Today's coins until they are paid.
    int mUnpaid = 0;
};

void buildDailyLogin(UITipDailyLogin& dialog);

} // namespace tavorin
