/*
 * Builds a cell's widgets once, with every state's look stacked in one tappable body. UpdateData
 * later only switches these parts on and off, so each reference it uses has to be filled here.
 */
#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "screens/levels/UILevelItem.h"

namespace tavorin {
namespace {

constexpr Color kOrdinary = theme::kBrickColors[5];
constexpr Color kColorful = theme::kBrickColors[8];
constexpr float kCorner = 22;
constexpr float kDepth = 7;

// Stars 0, 1 and 2 land at x -26, 0 and 26. The pale and the gold stars share these places, so a
// gold one covers its pale twin.
Place starPlace(int star) {
    return at::center(static_cast<float>(star - 1) * 26, -26, {24, 24});
}

// The darker panel is the same size but 7 lower, so it shows as the key's lower edge.
Node& key(Node& mark, Color color) {
    theme::panel(mark, color.darker(0.3F), kCorner, at::fill(0, kDepth, 0, -kDepth));
    theme::panel(mark, color, kCorner, at::fill());
    return mark;
}

Node& lockMark(Node& body, Color color) {
    // As a cover, it keeps taps from the button under it.
    Node& mark = key(theme::cover(body), theme::kCard);
    theme::icon(mark, "lock", at::center(0, -25, {28, 28}), color);
    return mark;
}

Node& openMark(Node& body, Color color) {
    Node& mark = body.addChild("Open", at::fill());
    // The glow reaches 10 past the key on each side and 17 at the bottom, where the lower edge
    // already takes 7. Its corner grows by the same 10 to stay parallel.
    theme::panel(mark, color.withAlpha(0.28F), kCorner + 10, at::fill(-10, -10, -10, -10 - kDepth));
    return key(mark, color);
}

Node& completeMark(Node& body, Color color) {
    Node& mark = key(body.addChild("Complete", at::fill()), color);
    theme::panel(mark, theme::kCard, theme::kRound, at::center(0, -26, {88, 32}));
    for (int star = 0; star < kMostStars; ++star)
        theme::icon(mark, "star", starPlace(star), theme::kRaised.lighter(0.1F));
    return mark;
}

Node& arrow(Node& cell, std::string_view name, Vec2 position) {
    return theme::icon(cell, name, at::center(position.x, position.y, {20, 20}), theme::kMuted).node();
}

} // namespace

void buildLevelItem(UILevelItem& item) {
    Node& cell = item.node();
    item.mRightArrow = arrow(cell, "right", {67, 0});
    item.mLeftArrow = arrow(cell, "left", {-67, 0});
    // Spans 63 to 83 below the middle, clear of the body, whose lower edge ends at 50 + 7 = 57.
    item.mDownArrow = arrow(cell, "down", {0, -73});

    Node& body = cell.addChild("Body", at::size(100, 100));
    theme::tappable(body, handler(item, &UILevelItem::OnClick));
    item.mLock = lockMark(body, theme::kMuted);
    item.mLock_Color = lockMark(body, kColorful);
    item.mOpen = openMark(body, theme::kGo);
    item.mOpen_Color = openMark(body, kColorful);
    item.mComplete = completeMark(body, kOrdinary);
    item.mComplete_Color = completeMark(body, kColorful);

    item.mIdText = theme::label(body, "", theme::kValue.sized(38), at::size(84, 48));
    // In the order locked, open, complete. The first and last raise the number to leave room for
    // the lock or the stars beneath it.
    item.mNumberLooks = {{{theme::kMuted, 14}, {theme::kField, 0}, {theme::kField, 17}}};
    for (int star = 0; star < kMostStars; ++star)
        item.mStars.emplace_back(
            theme::popIn(theme::icon(body, "star", starPlace(star), theme::kGold).node(), 0.25F));
}

} // namespace tavorin
