#include "core/theme/Frames.h"

#include "core/theme/Animations.h"
#include "core/views/UIFloatDialog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

namespace tavorin::theme {
namespace {

constexpr float kCardMargin = 44;
constexpr float kCardCorner = 44;
constexpr float kCardDepth = 12;
constexpr float kDialogTime = 0.2F;
constexpr float kScreenTime = 0.15F;

/// Between a sheet's card and the bottom of the safe area: room for its shadow and a little more.
constexpr float kSheetMargin = 24;
/// The middle of a cross in a card's corner, in from the top right, and the side of its picture.
constexpr Vec2 kCrossInset{56, 66};
constexpr float kCrossSide = 40;
/// A title keeps this far from a cross on either side, and so stays in the middle; a longer one shrinks.
constexpr float kCrossClearance = 40;
constexpr float kTitleWidth =
    kContentWidth + 2 * kCardMargin - 2 * (kCrossInset.x + kCrossSide / 2 + kCrossClearance);
constexpr float kTitleHeight = 64;

/// Fills the screen, dimmed, and swallows touches. Returns the root.
Node& backdrop(Node& root) {
    root.setPlace(at::fill());
    panel(root, kBackdrop, 0, at::fill()).node().touchable = true;
    return root;
}

/// The card's shadow and face, and its title (none when it is empty).
void cardFace(Node& body, std::string_view title, const Place& titlePlace) {
    unarranged(panel(body, kCard.darker(0.3F), kCardCorner, at::fill(0, kCardDepth, 0, -kCardDepth)).node());
    unarranged(panel(body, kCard, kCardCorner, at::fill()).node());
    label(body, title, kTitle, titlePlace).setActive(!title.empty());
}

void easeIn(UIFloatDialog& dialog, Node& body) {
    Node& root = dialog.node();
    dialog.anims.emplace_back(
        animate(root, kDialogTime,
                {{root, Property::Alpha, 0, 1}, {body, Property::Scale, 0.85F, 1, Ease::OutBack}}));
}

} // namespace

void background(Node& parent) {
    panel(parent, kDusk, 0, at::fill()).bottomColor = kNight;
}

Node& safeArea(Node& root) {
    const Rect safe = scene().scaler().safeAnchors();
    return root.addChild("SafeArea", {safe.min, safe.max, {0.5F, 0.5F}, {}, {}});
}

Node& canvasColumn(Node& parent) {
    return parent.addChild("Column", at::between(0, 0, kCanvasSize.x));
}

Node& screenColumn(UIDialog& screen) {
    screen.node().setPlace(at::fill());
    screen.anims.emplace_back(fadeIn(screen.node(), kScreenTime));
    return canvasColumn(screen.node());
}

Node& topBar(Node& column, float height) {
    return column.addChild("TopBar", {{0, 1}, {1, 1}, {0.5F, 1}, {}, {0, height}});
}

Node& bottomBar(Node& column, float height) {
    return column.addChild("BottomBar", {{0, 0}, {1, 0}, {0.5F, 0}, {}, {0, height}});
}

Image& footer(Node& column, Color color, float top) {
    return panel(column, color, 0, at::fill(-kBeyond, top, -kBeyond, -kBeyond));
}

Node& card(Node& root, std::string_view title) {
    // Centred on what the notch and the system bars leave, and so never reaching into them.
    Node& body = safeArea(backdrop(root)).addChild("Card", at::size(kContentWidth + 2 * kCardMargin, 0));
    cardFace(body, title, at::size(kTitleWidth, kTitleHeight));
    body.add<LayoutGroup>(1, Vec2{0, 28}, Padding{.top = 36, .bottom = kCardMargin + 6});
    return body;
}

Node& dialogCard(UIFloatDialog& dialog, std::string_view title) {
    Node& body = card(dialog.node(), title);
    easeIn(dialog, body);
    return body;
}

Node& sheet(UIFloatDialog& dialog, std::string_view title, float width) {
    Node& body =
        safeArea(backdrop(dialog.node())).addChild("Card", at::between(kBannerZone, kSheetMargin, width));
    cardFace(body, title, at::top(0, kSheetHeaderMiddle, {kTitleWidth, kTitleHeight}));
    easeIn(dialog, body);
    return body;
}

Text& titleOf(Node& card) {
    return *card.getAll<Text>().at(0);
}

UIButton& cornerCross(Node& card, Callback onClick) {
    Node& corner = unarranged(card.addChild("Close", at::topRight(kCrossInset.x, kCrossInset.y, {88, 88})));
    icon(corner, "close", at::size(kCrossSide, kCrossSide), kMuted);
    return tappable(corner, std::move(onClick));
}

UIButton& closeButton(UIFloatDialog& dialog, Node& card) {
    return *dialog.mCloseBtn.emplace_back(cornerCross(card, nullptr));
}

Node& spotlight(Node& card, Color light, float size) {
    Node& stage = panel(card, kNight, kRound, at::size(size, size)).node();
    glow(stage, light.withAlpha(0.4F), at::fill());
    return stage;
}

} // namespace tavorin::theme
