/*
 * UpdateData() fills in the texts and the bar, and UpdateState() shows the marks for the state
 * stored with that data, so the data has to come first.
 */
#include "screens/packs/UIMenuItem.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

#include <fmt/core.h>

namespace tavorin {

UIMenuItem& UIMenuItem::Create(Node& parent) {
    return instantiate<UIMenuItem>(parent);
}

void UIMenuItem::UpdateData(const DataGameMode& dataGameMode, int star, int finishLevel) {
    constexpr int kStarsPerLevel = 3;
    mDataGameMode = dataGameMode;
    mFinishLevel = finishLevel;
    const int pack = mDataGameMode.mode_id;
    mTitleText->setText(UIControl::gUIControl->mPacksName.at(static_cast<std::size_t>(pack)));
    // A pack of 100 levels with 42 stars reads "42/300".
    mStarProgressText->setText(fmt::format("{}/{}", star, mDataGameMode.mode_levels.size() * kStarsPerLevel));
    // Pack ids count from 0. With 150 levels finished, the pack with id 1 shows 150 / (2 * 100) =
    // 0.75.
    mUnlockProgress->fillAmount =
        static_cast<float>(mFinishLevel) / static_cast<float>((pack + 1) * kLevelsPerPack);
}

void UIMenuItem::UpdateState(bool show) {
    // Hiding is not handled here: a call with false leaves every node as it is.
    if (!show)
        return;
    const int state = mDataGameMode.mode_state;
    mContent->setActive(true);
    // The three marks share one spot, so a state shows one of them. The progress gives way to the
    // lock, whose hint takes its place.
    mLock->setActive(state == Define::isLock);
    mOpen->setActive(state == Define::unLock);
    mCompetele->setActive(state == Define::isFinish);
    mProgress->setActive(state != Define::isLock);
}

} // namespace tavorin
