/*
 * Lays out the level screen as a header, a scrolling grid and a bottom bar in one column, and
 * stores in the screen the widgets that it updates later. Taps are bound straight to the screen's
 * methods, except for the gift button, which is handed to its own component. The grid keeps clear
 * of the bars only through insets made from the same two height constants.
 */
#include "core/theme/Frames.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ScrollView.h"
#include "screens/gifts/FreeGift.h"
#include "screens/levels/UILevel.h"

namespace tavorin {
namespace {

constexpr float kTopBarHeight = 256;
constexpr float kBottomBarHeight = 170;

/// The bottom bar's places, from the left.
enum class BarSlot { Gift, Endless, Skins, Quests };

// Only carries the two new widgets back to the caller, which may need either of them.
struct BarItem {
    UIButton& button;
    Text& caption;
};

BarItem barItem(Node& bar, BarSlot slot, std::string_view icon, std::string_view caption, Callback onClick) {
    // Centres four places around the middle: slots 0 to 3 give x -264, -88, 88 and 264. A fifth
    // slot would need another offset than 1.5.
    const float x = (static_cast<float>(slot) - 1.5F) * 176;
    return {theme::iconButton(bar, icon, std::move(onClick), at::bottom(x, 106, {92, 86})),
            theme::label(bar, caption, theme::kCaption, at::bottom(x, 30, {164, 32}))};
}

void buildHeader(UILevel& screen, Node& column) {
    Node& bar = theme::topBar(column, kTopBarHeight);
    // In the banner's zone, where no control may be, but a caption may.
    screen.mAchievement = theme::label(bar, "", {30, theme::kMuted}, at::top(0, 56, {300, 44}));
    theme::iconButton(bar, "gear", handler(screen, &UILevel::ShowOption), at::topLeft(76, 152, {88, 84}));
    // Stands past the gift icon (256 against 168), so the row has no hole when the button is
    // hidden.
    screen.mDebugBtn =
        theme::iconButton(bar, "bug", handler(screen, &UILevel::ShowDebug), at::topLeft(256, 152, {80, 84}));
    screen.uiGiftIcon = ZQ::giftIcon(bar, at::topLeft(168, 154, {84, 84}));
    screen.mStar = theme::starCounter(bar, at::topRight(335, 155, {170, theme::kCounterSize.y}));
    screen.mCoin = theme::coinCounter(bar, at::topRight(125, 155, theme::kCounterSize),
                                      handler(screen, &UILevel::AddStars));
    screen.mAchievementBar = theme::progressBar(bar, theme::kGo, at::top(0, 241, {656, 14}));
}

/// Between the bars, as tall as the screen lets it be.
void buildGrid(UILevel& screen, Node& column) {
    // The top inset is 256 + 18 = 274. A column 1280 high would leave 1280 - 274 - 170 = 836 for
    // the grid, just under six rows of 140.
    ScrollView& view = theme::scrollView(column, at::fill(22, kTopBarHeight + 18, 22, kBottomBarHeight));
    auto& grid = view.node().add<GridView>();
    grid.scrollView = view;
    grid.rowHeight = 140;
    screen.mScrollController = grid;
}

void buildBar(UILevel& screen, Node& column) {
    Node& bar = theme::bottomBar(column, kBottomBarHeight);
    theme::footer(bar, theme::kField, 0);
    // Gets no caption or callback here because buildFreeGift receives both the button and the
    // caption.
    const BarItem gift = barItem(bar, BarSlot::Gift, "gift", "", nullptr);
    // Has to be stored before the next line, which dereferences it.
    screen.mFreegift = gift.button.node().add<FreeGift>();
    buildFreeGift(*screen.mFreegift, gift.button, gift.caption);
    barItem(bar, BarSlot::Endless, "loop", "Endless", handler(screen, &UILevel::ShowEndlessGame));
    barItem(bar, BarSlot::Skins, "palette", "Balls", handler(screen, &UILevel::ShowSkin));
    UIButton& quests =
        barItem(bar, BarSlot::Quests, "trophy", "Quests", handler(screen, &UILevel::ShowQuest)).button;
    // Hangs from the button's face and not from the bar, so its place is relative to the button's
    // corner.
    screen.mTipGetGift =
        theme::panel(theme::faceOf(quests), theme::kDanger, theme::kRound, at::topRight(4, 4, {28, 28}))
            .node();
}

} // namespace

void buildLevel(UILevel& screen) {
    Node& column = theme::screenColumn(screen);
    buildHeader(screen, column);
    buildGrid(screen, column);
    buildBar(screen, column);
}

} // namespace tavorin
