// Asks once for a rating of one to five stars.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Toggle;

class UITipRate final : public UIFloatDialog {
public:
    static constexpr int kStarCount = 5;

    /// Listens to the stars, provided that there are exactly five.
    void Init();
    void Star();

    void StarOne(bool ison) { OnStarSwitched(1, ison); }
    void StarTow(bool ison) { OnStarSwitched(2, ison); }
    void StarThree(bool ison) { OnStarSwitched(3, ison); }
    void StarFour(bool ison) { OnStarSwitched(4, ison); }
    void StarFive(bool ison) { OnStarSwitched(5, ison); }

    /// Only the first answer counts, be it a mark or a refusal.
    void StarMark(int num);
    void IgnoreRate();

    void BeforeShow() override;
    void BackKey() override;

    std::vector<Ref<Toggle>> mStars;

private:
    void OnStarSwitched(int num, bool ison);

    bool init = false;
};

void buildRate(UITipRate& dialog);

} // namespace tavorin
