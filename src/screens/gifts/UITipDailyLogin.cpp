/*
 * Fills the seven day cells from the states of the streak and pays today's coins as soon as the
 * dialog has appeared, while GetReward only celebrates and closes. SetStates has to run before
 * AfterShow, because it sets the amount that AfterShow pays and clears.
 */
#include "screens/gifts/UITipDailyLogin.h"

#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {
namespace {

constexpr double kCelebrationSeconds = 2;

} // namespace

void UILoginDayItem::SetState(int id, LoginDay state, int reward) {
    // The number is written twice because the base look and the look of today each have their own
    // label.
    mCommonId->setNumber(id);
    mGetId->setNumber(id);
    mRewardCount->setNumber(reward);
    mCommon->setActive(true);
    ShowState(state);
}

void UILoginDayItem::ShowState(LoginDay state) {
    mGet->setActive(state == LoginDay::Today);
    mGot->setActive(state == LoginDay::Collected);
    mState = state;
}

void UITipDailyLogin::SetStates(const LoginWeek& states) {
    for (std::size_t day = 0; day < states.size(); ++day) {
        // Index 0 is shown as day 1 and is worth 25 coins.
        mLoginDays[day]->SetState(static_cast<int>(day) + 1, states[day], mRewardCount[day]);
        if (states[day] == LoginDay::Today) {
            mUnpaid = mRewardCount[day];
            mRewardCounttext->setText("+" + std::to_string(mUnpaid));
        }
    }
}

void UITipDailyLogin::AfterShow() {
    if (mUnpaid == 0)
        return;
    // The amount is cleared as it is paid, so showing the dialog again pays nothing until
    // SetStates finds another day to pay.
    DataUser::Instance().AddUserCoins(std::exchange(mUnpaid, 0));
    afterCloseCallback += handler(*UIControl::gUIControl, &UIControl::UpdateCionsCount);
}

void UITipDailyLogin::GetReward() {
    // An active mReward means that the celebration is running, and a second tap must not start
    // another timer.
    if (mReward->active())
        return;
    Speaker::Instance().PlayGetGift();
    mReward->setActive(true);
    run(DoWaitFor(kCelebrationSeconds, [this] { Close(true); }));
}

} // namespace tavorin
