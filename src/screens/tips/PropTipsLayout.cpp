/*
 * Builds both prop pop-ups from one table, kProps, so that an edit to an entry shows in each. The
 * first makes a full tip for every prop in one card and stores it in the dialog, where
 * UITipProp::SetData picks what to show. The second lists all the props as compact entries. Both
 * draw the prop's key and a pair of sketches through the same helpers, at different sizes.
 */
#include "core/theme/Frames.h"
#include "core/theme/Pieces.h"
#include "core/theme/Rewards.h"
#include "screens/tips/PropTips.h"

namespace tavorin {
namespace {

constexpr float kCell = 44;
constexpr Vec2 kSketchSize{156, 104};

// Each sketch draws the field before a prop is used, or after.

void bricks(Node& sketch, float y, const std::array<int, 3>& numbers) {
    // Three cells at x = -44, 0 and 44 keep the row centred in the sketch.
    for (float x = -kCell; const int number : numbers) {
        theme::numberedBrick(sketch, BrickType::Square, number, kCell).face.node().setPosition({x, y});
        x += kCell;
    }
}

Node& ball(Node& sketch, Vec2 position) {
    return theme::panel(sketch, theme::kInk, theme::kRound, at::center(position.x, position.y, {18, 18}))
        .node();
}

void trail(Node& sketch, Vec2 from, Vec2 to) {
    // Stops short of 1, so the end stays free for a ball or for the next trail, whose first dot
    // falls on that point.
    for (const float along : {0.0F, 0.25F, 0.5F, 0.75F}) {
        const Vec2 dot = mix(from, to, along);
        theme::panel(sketch, theme::kMuted, theme::kRound, at::center(dot.x, dot.y, {6, 6}));
    }
}

void sketchHalving(Node& sketch, bool after) {
    // The numbers below are all even, so the integer division is exact: 20, 40, 20 becomes 10, 20,
    // 10.
    const int divisor = after ? 2 : 1;
    bricks(sketch, kCell / 2, {20 / divisor, 40 / divisor, 20 / divisor});
    bricks(sketch, -kCell / 2, {8 / divisor, 12 / divisor, 8 / divisor});
}

void sketchRowCut(Node& sketch, bool after) {
    bricks(sketch, kCell / 2, {6, 7, 6});
    if (!after)
        bricks(sketch, -kCell / 2, {31, 30, 31});
}

void sketchExtraBalls(Node& sketch, bool after) {
    // A reach of 2 gives five balls, at x from -50 to 50; a reach of 0 gives one in the middle.
    const int reach = after ? 2 : 0;
    for (int index = -reach; index <= reach; ++index)
        ball(sketch, {static_cast<float>(index) * 25, -22});
    // The difference between the labels is the 50 balls promised in kProps; change them together.
    theme::label(sketch, after ? "x60" : "x10",
                 theme::kValue.sized(30).colored(after ? theme::kGo : theme::kInk),
                 at::center(0, 16, {120, 36}));
}

void sketchShield(Node& sketch, bool after) {
    // The ball rests on the floor line: its bottom is at -26 - 9 = -35, and the line's top at -37
    // + 2 = -35.
    constexpr Vec2 kLanding{0, -26};
    constexpr Vec2 kRebound{46, 24};
    theme::panel(sketch, theme::kRaised, 0, at::center(0, -37, {kSketchSize.x - 24, 4}));
    trail(sketch, {-54, 34}, kLanding);
    if (!after) {
        ball(sketch, kLanding);
        return;
    }
    trail(sketch, kLanding, kRebound);
    // The negative inset lets the ring stand out 8 beyond the ball on each side.
    theme::picture(ball(sketch, kRebound), "Shapes/ring", at::fill(-8), theme::itemColor(ItemType::Shield));
}

struct Prop {
    std::string_view icon;
    std::string_view name;
    std::string_view line;
    void (*sketch)(Node&, bool after);
    // A pointer to member lets the constant table name a slot before any dialog exists.
    // buildTipProp fills that slot; the guide has no use for it.
    Ref<Node> UITipProp::*tip;
};

constexpr std::array<Prop, 4> kProps{{
    {"halve", "Halve bricks", "Cuts every brick's number in half.", sketchHalving, &UITipProp::mCutValue},
    {"cut-row", "Break a row", "Breaks the lowest row of bricks.", sketchRowCut, &UITipProp::mCutRow},
    {"extra-balls", "Extra balls", "Adds 50 balls to your next shot.", sketchExtraBalls,
     &UITipProp::mAddBall},
    {"shield", "Double life", "Each ball rebounds off the floor once.", sketchShield,
     &UITipProp::mDoubleLife},
}};

/// The prop's key as the bar under the field shows it.
void key(Node& parent, const Prop& prop, const Place& place) {
    Node& face = theme::panel(parent, theme::kRaised, theme::kButtonCorner, place).node();
    // The icon follows the key's height: about 81 for the tip's 140 and 60 for the guide's 104.
    const float side = place.sizeDelta.y * 0.58F;
    theme::icon(face, prop.icon, at::size(side, side));
}

void beforeAndAfter(Node& parent, const Prop& prop, const Place& place) {
    // Two sketches, the arrow and two gaps take 156 + 6 + 36 + 6 + 156 = 360, the width the guide
    // sets aside for the pair.
    Node& pair = theme::row(parent, 6, place);
    const Place tile = at::size(kSketchSize.x, kSketchSize.y);
    prop.sketch(theme::panel(pair, theme::kField, 18, tile).node(), false);
    theme::icon(pair, "right", at::size(36, 36), theme::kGo);
    prop.sketch(theme::panel(pair, theme::kField, 18, tile).node(), true);
}

} // namespace

void buildTipProp(UITipProp& dialog) {
    Node& card = theme::dialogCard(dialog, "New prop!");
    theme::closeButton(dialog, card);
    for (const Prop& prop : kProps) {
        Node& tip = theme::column(card, 18, at::size(theme::kContentWidth, 0));
        Node& stage = tip.addChild("Stage", at::size(320, 210));
        theme::sunburst(stage, theme::kGo, at::size(340, 340));
        theme::sparkles(stage);
        key(stage, prop, at::size(170, 140));
        theme::label(tip, prop.name, theme::kValue.sized(38), at::size(theme::kContentWidth, 44));
        theme::label(tip, prop.line, theme::kBody.colored(theme::kMuted), at::size(theme::kContentWidth, 36));
        beforeAndAfter(tip, prop, at::size(theme::kContentWidth, kSketchSize.y + 8));
        // Nothing here hides a tip, so SetData has to run for the card to show just the prop that
        // opened.
        dialog.*prop.tip = tip;
    }
    theme::paragraph(card, "Free in this stage. Try it!", theme::kValue.sized(28).colored(theme::kGold));
    // The button gets no handler, so it relies on its place in mCloseBtn to close the dialog.
    dialog.mCloseBtn.emplace_back(theme::primaryButton(card, "Got it", nullptr));
}

void buildPropsGuide(UITipPropsGuide& dialog) {
    Node& card = theme::dialogCard(dialog, "Props");
    theme::closeButton(dialog, card);
    Node& list = theme::column(card, 22, at::size(theme::kContentWidth, 0));
    theme::paragraph(list, "Tap one under the field before a shot.", theme::kBody.sized(24));
    for (const Prop& prop : kProps) {
        Node& entry = list.addChild("Prop", at::size(theme::kContentWidth, 176));
        const Vec2 line{theme::kContentWidth, 32};
        theme::label(entry, prop.name, theme::kValue.sized(27).aligned(Align::Left), at::top(0, 14, line));
        theme::label(entry, prop.line, theme::kBody.sized(24).colored(theme::kMuted).aligned(Align::Left),
                     at::top(0, 46, line));
        // The key spans x from -252 to -128 and the pair from -108 to 252, which leaves 20 between
        // them. Both stand on the entry's bottom edge, with 72 of its 176 left above for the two
        // lines.
        key(entry, prop, at::bottom(-190, kSketchSize.y / 2, {124, kSketchSize.y}));
        beforeAndAfter(entry, prop, at::bottom(72, kSketchSize.y / 2, {360, kSketchSize.y}));
    }
    dialog.mCloseBtn.emplace_back(theme::primaryButton(card, "Got it", nullptr));
}

} // namespace tavorin
