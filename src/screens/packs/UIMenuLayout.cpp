/*
 * Lays out the pack screen and the card that stands for one pack. The screen is a top bar, a paged
 * list and a bottom bar; the list is inset by the heights of the two bars, so both uses of each
 * constant have to agree. The card is built with blank texts and its content hidden, and
 * UIMenuItem fills and reveals it later.
 */
#include "core/theme/Frames.h"
#include "screens/lists/PagedListLayout.h"
#include "screens/packs/UIMenu.h"
#include "screens/packs/UIMenuItem.h"

namespace tavorin {
namespace {

// The height is also the list's row height, so that rows and cards match.
constexpr Vec2 kPackSize{656, 148};
constexpr float kTopBarHeight = 220;
constexpr float kBottomBarHeight = 160;

// The place is fixed because the three marks of a card lie on top of each other and only one is
// active at a time.
Node& packMark(Node& face, Color color, std::string_view iconName, Color ink) {
    Node& tile = theme::panel(face, color, 20, at::left(74, 0, {100, 100})).node();
    theme::icon(tile, iconName, at::size(54, 54), ink);
    return tile;
}

} // namespace

void buildMenu(UIMenu& screen) {
    Node& column = theme::screenColumn(screen);
    Node& top = theme::topBar(column, kTopBarHeight);
    theme::iconButton(top, "gear", handler(screen, &UIMenu::ShowOption), at::topLeft(76, 152, {88, 84}));
    // Kept in a variable because the list below takes it as the title of its first page.
    Text& title = theme::label(top, "Packs", theme::kTitle, at::top(0, 155, {240, 64}));
    screen.mCoin = theme::coinCounter(top, at::topRight(125, 155, theme::kCounterSize),
                                      handler(screen, &UIMenu::AddStars));
    // Nothing fills in the total, so it stays out of sight.
    screen.mStar = theme::label(top, "", theme::kCaption, at::top(0, 56, {240, 40}));

    screen.mScrollController = pagedList<UIScrollRectVerticalController>(
        column, at::between(kTopBarHeight, kBottomBarHeight), title,
        {.size = {kCanvasSize.x, 0}, .rowHeight = kPackSize.y, .spacing = 22, .margin = 16});

    Node& bottom = theme::bottomBar(column, kBottomBarHeight);
    theme::footer(bottom, theme::kField, 0);
    theme::button(bottom, "Balls", handler(screen, &UIMenu::ShowSkin),
                  {.icon = "palette", .place = at::bottom(0, 84, {320, 92}), .textSize = 34});
}

void buildMenuItem(UIMenuItem& item) {
    item.node().setSize(kPackSize);
    UIButton& key =
        theme::blankButton(item.node(), theme::kCard, at::fill(), handler(item, &UIMenuItem::OnClick));
    // Stays off until UpdateState(true) turns the content on.
    key.setActive(false);
    item.mContent = key.node();

    Node& face = theme::faceOf(key);
    item.mOpen = packMark(face, theme::kGo, "play", theme::kField);
    item.mCompetele = packMark(face, theme::kGold, "check", theme::kField);
    item.mLock = packMark(face, theme::kNight, "lock", theme::kMuted);
    item.mTitleText =
        theme::label(face, "", theme::kValue.aligned(Align::Left), at::left(288, 24, {276, 48}));
    // A child of the lock mark, so it comes and goes with it, and its place is relative to that
    // mark.
    theme::label(*item.mLock, "Finish the pack before it", theme::kCaption.aligned(Align::Left),
                 at::left(346, -28, {440, 32}));

    // Groups the star count and the bar, so that UpdateState() can hide both with one call.
    Node& progress = face.addChild("Progress", at::fill(150, 0, 30, 0));
    item.mProgress = progress;
    Node& stars = theme::row(progress, 8, at::right(100, 24, {200, 40}));
    stars.get<LayoutGroup>()->alignment = 1;
    theme::icon(stars, "star", at::size(34, 34), theme::kGold);
    item.mStarProgressText = theme::word(stars, "", theme::kValue.sized(26));
    item.mUnlockProgress = theme::progressBar(progress, theme::kGo, at::center(0, -30, {476, 18}));
}

} // namespace tavorin
