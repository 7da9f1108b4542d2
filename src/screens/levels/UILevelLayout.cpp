#include "core/theme/Frames.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ScrollView.h"
#include "screens/gifts/FreeGift.h"
#include "screens/levels/UILevel.h"

namespace tavorin {
namespace {

constexpr float kFooterTop = 1110;

/// The bottom bar's places, from the left.
enum class BarSlot { Gift, Endless, Skins, Quests };

struct BarItem {
    UIButton& button;
    Text& caption;
};

BarItem barItem(Node& column, BarSlot slot, std::string_view icon, std::string_view caption,
                Callback onClick) {
    const float x = (static_cast<float>(slot) - 1.5F) * 176;
    return {theme::iconButton(column, icon, std::move(onClick), at::top(x, 1174, {92, 86})),
            theme::label(column, caption, theme::kCaption, at::top(x, 1250, {164, 32}))};
}

void buildHeader(UILevel& screen, Node& column) {
    screen.mAchievement = theme::label(column, "", {30, theme::kMuted}, at::top(0, 56, {300, 44}));
    theme::iconButton(column, "gear", handler(screen, &UILevel::ShowOption), at::topLeft(76, 152, {88, 84}));
    screen.mDebugBtn = theme::iconButton(column, "bug", handler(screen, &UILevel::ShowDebug),
                                         at::topLeft(256, 152, {80, 84}));
    screen.uiGiftIcon = ZQ::giftIcon(column, at::topLeft(168, 154, {84, 84}));
    screen.mStar = theme::starCounter(column, at::topRight(335, 155, {170, theme::kCounterSize.y}));
    screen.mCoin = theme::coinCounter(column, at::topRight(125, 155, theme::kCounterSize),
                                      handler(screen, &UILevel::AddStars));
    screen.mAchievementBar = theme::progressBar(column, theme::kGo, at::top(0, 241, {656, 14}));
}

void buildGrid(UILevel& screen, Node& column) {
    ScrollView& view = theme::scrollView(column, at::fill(22, 274, 22, 1280 - kFooterTop));
    auto& grid = view.node().add<GridView>();
    grid.scrollView = view;
    grid.rowHeight = 140;
    screen.mScrollController = grid;
}

void buildBar(UILevel& screen, Node& column) {
    theme::footer(column, theme::kField, kFooterTop);
    const BarItem gift = barItem(column, BarSlot::Gift, "gift", "", nullptr);
    screen.mFreegift = gift.button.node().add<FreeGift>();
    buildFreeGift(*screen.mFreegift, gift.button, gift.caption);
    barItem(column, BarSlot::Endless, "loop", "Endless", handler(screen, &UILevel::ShowEndlessGame));
    barItem(column, BarSlot::Skins, "palette", "Balls", handler(screen, &UILevel::ShowSkin));
    UIButton& quests =
        barItem(column, BarSlot::Quests, "trophy", "Quests", handler(screen, &UILevel::ShowQuest)).button;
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
