#include "core/theme/Frames.h"

#include "core/theme/Animations.h"
#include "core/views/UIFloatDialog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace tavorin::theme {
namespace {

constexpr float kCardMargin = 44;
constexpr float kCardCorner = 44;
constexpr float kCardDepth = 12;
constexpr float kDialogTime = 0.2F;
constexpr float kScreenTime = 0.15F;
/// Past the edge of any screen shape.
constexpr float kBeyond = 4000;

} // namespace

void background(Node& parent) {
    panel(parent, kDusk, 0, at::fill()).bottomColor = kNight;
}

Node& safeArea(Node& root) {
    const Rect safe = scene().scaler().safeAnchors();
    return root.addChild("SafeArea", {safe.min, safe.max, {0.5F, 0.5F}, {}, {}});
}

float extraHeight() {
    return std::max(0.0F, scene().scaler().fittedSafeSize().y - kCanvasSize.y);
}

Node& canvasColumn(Node& parent) {
    return parent.addChild("Column", {{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}, {}, {kCanvasSize.x, 0}});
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
    root.setPlace(at::fill());
    panel(root, kBackdrop, 0, at::fill()).node().touchable = true;
    // Centred on what the notch and the system bars leave, and so never reaching into them.
    Node& body = safeArea(root).addChild("Card", at::size(kContentWidth + 2 * kCardMargin, 0));
    unarranged(panel(body, kCard.darker(0.3F), kCardCorner, at::fill(0, kCardDepth, 0, -kCardDepth)).node());
    unarranged(panel(body, kCard, kCardCorner, at::fill()).node());
    // Narrower than the content, to stay clear of a cross in the corner.
    label(body, title, kTitle, at::size(kContentWidth - 100, 64)).setActive(!title.empty());
    body.add<LayoutGroup>(1, Vec2{0, 28}, Padding{.top = 36, .bottom = kCardMargin + 6});
    return body;
}

Node& dialogCard(UIFloatDialog& dialog, std::string_view title) {
    Node& root = dialog.node();
    Node& body = card(root, title);
    dialog.anims.emplace_back(
        animate(root, kDialogTime,
                {{root, Property::Alpha, 0, 1}, {body, Property::Scale, 0.85F, 1, Ease::OutBack}}));
    return body;
}

Text& titleOf(Node& card) {
    return *card.getAll<Text>().at(0);
}

UIButton& cornerCross(Node& card, Callback onClick) {
    Node& corner = unarranged(card.addChild("Close", at::topRight(56, 66, {88, 88})));
    icon(corner, "close", at::size(40, 40), kMuted);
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
