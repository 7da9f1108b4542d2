/*
 * Holds a copy of one quest and draws it only when the row is in view. SetData stores the values,
 * UpdateData arms one redraw, and UpdateState carries it out; a claim changes the look at once
 * through ShowLook.
 */
#include "screens/quests/UIQuestItem.h"

#include "core/stores/DataProps.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

#include <fmt/core.h>

namespace tavorin {

UIQuestItem& UIQuestItem::Create(Node& parent) {
    return instantiate<UIQuestItem>(parent);
}

void UIQuestItem::SetData(int completeStar, const DataQuestItem& data) {
    for (const Ref<Node>& look : {mLock, mUnlockNotGet, mUnlockGot})
        look->setActive(false);
    mId = data.mId;
    mState = data.mState;
    destinationStar = data.mStarNum;
    mCompleteStar = completeStar;
    mType = data.mRewardType;
    mValue = data.mRewardValue;
}

void UIQuestItem::UpdateState(bool show) {
    mContent->setActive(show);
    // The order of the two tests matters: a hidden row returns before the exchange, so its pending
    // redraw waits until it is shown.
    if (!show || !std::exchange(mCanUpdate, false))
        return;
    mQuestName->setText(fmt::format("Get  {}  Star", destinationStar));
    mStarText->setNumber(destinationStar);
    mRewardIcons.Show(mType);
    mRewardText->setText(fmt::format("x{}", mValue));
    ShowLook();

    // Stars beyond the goal are cut off: 40 stars for a goal of 30 read "30/30".
    mCompleteStar = std::min(mCompleteStar, destinationStar);
    mProcessText->setText(fmt::format("{}/{}", mCompleteStar, destinationStar));
    // A reached goal is set to 1 without dividing, which also covers a goal of 0. With 12 stars of
    // 30 the share is 0.4.
    const float share = mCompleteStar == destinationStar
                            ? 1
                            : static_cast<float>(mCompleteStar) / static_cast<float>(destinationStar);
    mProcessTransform->setWidth(share * mProcessTransform->parent()->size().x);
}

void UIQuestItem::ShowLook() {
    mLock->setActive(mState == QuestState::Locked);
    mUnlockNotGet->setActive(mState == QuestState::Claimable);
    mUnlockGot->setActive(mState != QuestState::Locked && mState != QuestState::Claimable);
}

void UIQuestItem::GetGift() {
    if (mState != QuestState::Claimable)
        return;
    // Claimed already, since the saves opened late, it pays nothing.
    const bool claimed = DataQuest::Instance().ClaimGift(mId);
    // Set whether or not the claim paid, so that a second press stops at the check above.
    mState = QuestState::Claimed;
    ShowLook();
    if (!claimed)
        return;
    UIControl::gUIControl->ShowAchievement(mType, mValue);
}

} // namespace tavorin
