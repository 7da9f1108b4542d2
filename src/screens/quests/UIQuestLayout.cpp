/*
 * Builds the nodes of the quest list, of its rows and of the dialog for a claimed reward, and
 * stores in each object the references that its code fills later. Texts start empty, and things
 * that take turns are laid on the same spot, because the code shows one of them at a time. The
 * rows and the list share kRowSize, so a change of it reaches both.
 */
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/lists/PagedListLayout.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UIQuestItem.h"
#include "screens/quests/UITipAchievement.h"

namespace tavorin {
namespace {

constexpr Vec2 kRowSize{612, 132};
// Centred on kBarMiddle, the bar runs from 284 - 150 = 134 to 284 + 150 = 434 of the row's 612.
constexpr float kBarWidth = 300;
/// From the row's left edge to the middle of the name and the bar.
constexpr float kBarMiddle = 284;
// One place for the three looks, of which ShowLook turns on just one.
constexpr Place kStatePlace = at::right(88, 0, {140, 84});

// The icons lie on top of each other, so RewardIcons::Show has to run before the picture means
// anything.
RewardIcons rewardIcons(Node& parent, const Place& place) {
    return {.mDiamond = theme::coin(parent, place).node(),
            .mCutValue = theme::icon(parent, "halve", place).node(),
            .mCutRow = theme::icon(parent, "cut-row", place).node(),
            .mAddBall = theme::icon(parent, "extra-balls", place).node(),
            .mDoubleLife = theme::icon(parent, "shield", place).node()};
}

void buildLooks(UIQuestItem& item, Node& row) {
    item.mLock = row.addChild("Locked", kStatePlace);
    theme::icon(*item.mLock, "lock", at::center(0, 20, {38, 38}), theme::kMuted);
    Node& need = theme::row(*item.mLock, 6, at::center(0, -24, {140, 30}));
    theme::icon(need, "star", at::size(26, 26), theme::kGold);
    item.mStarText = theme::word(need, "", theme::kCaption);

    // The claimable look is the button itself, so ShowLook takes the button away together with the
    // look once the quest is claimed.
    item.mUnlockNotGet = theme::button(row, "Claim", handler(item, &UIQuestItem::GetGift),
                                       {.color = theme::kGo, .place = kStatePlace, .textSize = 30})
                             .node();
    item.mUnlockNotGet->setY(3);

    item.mUnlockGot = row.addChild("Claimed", kStatePlace);
    theme::icon(*item.mUnlockGot, "check", at::center(0, 18, {44, 44}), theme::kGo);
    theme::label(*item.mUnlockGot, "Claimed", theme::kCaption.sized(22), at::center(0, -24, {140, 30}));
}

} // namespace

void buildQuest(UIQuest& dialog) {
    // As tall as the screen lets it be, so that a taller screen shows more quests.
    Node& card = theme::sheet(dialog, "Quests", kRowSize.x + 56);
    theme::closeButton(dialog, card);
    // The width comes from the rows and the height is left at 0 here; the height of a row is given
    // apart, as rowHeight.
    dialog.mScrollController = pagedList<UIScrollRectVerticalController>(
        card, at::between(theme::kSheetHeader, theme::kSheetFooter), theme::titleOf(card),
        {.size = {kRowSize.x, 0}, .rowHeight = kRowSize.y, .spacing = 14});
    dialog.mStar = theme::starCounter(card, at::topLeft(113, theme::kSheetHeaderMiddle, {170, 80}));
}

void buildQuestItem(UIQuestItem& item) {
    item.node().setSize(kRowSize);
    Node& row = theme::panel(item.node(), theme::kNight, theme::kButtonCorner, at::fill()).node();
    // The content starts hidden, and UpdateState turns it on when the row is to be shown.
    row.setActive(false);
    item.mContent = row;

    Node& reward = theme::panel(row, theme::kCard, 18, at::left(64, 0, {96, 100})).node();
    item.mRewardIcons = rewardIcons(reward, at::center(0, 14, {48, 48}));
    item.mRewardText = theme::label(reward, "", {22, theme::kGold}, at::center(0, -28, {84, 28}));

    item.mQuestName = theme::label(row, "", theme::kValue.sized(28).aligned(Align::Left),
                                   at::left(kBarMiddle, 34, {kBarWidth, 40}));
    item.mProcessTransform =
        theme::progressBar(row, theme::kGold, at::left(kBarMiddle, -4, {kBarWidth, 16})).node();
    // The bar's node is the fill and its parent the track. UpdateState takes the full width from
    // that parent, so the fill must stay its direct child.
    item.mProcessTransform->parent()->get<Image>()->color = theme::kRaised;
    item.mProcessText = theme::label(row, "", theme::kCaption.sized(22).aligned(Align::Left),
                                     at::left(kBarMiddle, -37, {kBarWidth, 30}));
    buildLooks(item, row);
}

void buildAchievement(UITipAchievement& dialog) {
    Node& card = theme::dialogCard(dialog, "Quest complete");
    dialog.mRewardIcons = rewardIcons(theme::prizeStage(card), at::size(132, 132));
    dialog.mRewardText = theme::label(card, "", theme::kHero, at::size(theme::kContentWidth, 100));

    Node& buttons = theme::row(card, 20, at::size(theme::kContentWidth, theme::kButtonHeight));
    UIButton& video = theme::videoButton(buttons, "x2", handler(dialog, &UITipAchievement::WatchVideo),
                                         at::size(200, theme::kButtonHeight));
    dialog.mWatchVideo = video.node();
    // SetContent hides this cover and ShowDoubled brings it back after the video has paid.
    dialog.mLockWatch = theme::usedCover(video.node());
    // OK gets no handler of its own here; it is only added to the dialog's mCloseBtn.
    dialog.mCloseBtn.emplace_back(
        theme::primaryButton(buttons, "OK", nullptr, at::size(284, theme::kButtonHeight)));
}

} // namespace tavorin
