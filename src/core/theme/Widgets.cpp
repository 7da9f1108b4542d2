/*
 * Builds the widgets of the screens as small trees of nodes and hands back the part that the
 * caller will change or listen to. Nearly everything comes down to a few primitives: panel() and
 * picture() for images, text() for the three kinds of text, and blankButton() for keys. Composite
 * controls create their children first, then add the control component and give it references to
 * them. The order of children matters, both for what is drawn on top and because faceOf() and
 * contentOf() find their nodes by index.
 */
#include "core/theme/Widgets.h"

#include "core/theme/Animations.h"
#include "engine/services/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace tavorin::theme {
namespace {

// How far the lower edge of a key shows beneath its face.
constexpr float kKeyDepth = 7;
constexpr float kPressTime = 0.06F;

// The style is taken by value because the fit is written into it; the three public text functions
// differ only in that fit and in the place.
Text& text(Node& parent, std::string_view content, TextStyle style, TextFit fit, const Place& place) {
    style.fit = fit;
    return parent.addChild("Text", place).add<Text>(content, style);
}

/// The pill is slimmer than the place, which is the touch target.
Text& counter(Node& root) {
    // In a place 80 units high the pill is 80 - 14 = 66 high.
    Node& pill = panel(root, kField, kRound, at::fill(0, 7, 0, 7)).node();
    // The left margin of 66 clears the icon: a coin 48 wide centred at 35 ends at 59.
    return label(pill, "0", kValue.sized(30).aligned(Align::Right), at::fill(66, 0, 20, 0));
}

} // namespace

Image& panel(Node& parent, Color color, float corner, const Place& place) {
    Node& node = parent.addChild("Panel", place);
    // Only a corner of exactly zero takes this path, which needs no sprite and so has no rounding.
    if (corner == 0)
        return node.add<Image>(Sprite(), color, Image::Mode::Stretch);
    // Slicing keeps the disc's round corners while its middle stretches, so one sprite serves
    // every size and radius.
    auto& image = node.add<Image>(resources().sprite("Textures/Shapes/disc"), color, Image::Mode::Sliced);
    image.corner = corner;
    return image;
}

Image& picture(Node& parent, std::string_view path, const Place& place, Color tint) {
    // The path also becomes the node's name.
    const std::string name(path);
    return parent.addChild(name, place).add<Image>(resources().sprite("Textures/" + name), tint);
}

Image& icon(Node& parent, std::string_view name, const Place& place, Color color) {
    return picture(parent, "Icons/" + std::string(name), place, color);
}

Image& coin(Node& parent, const Place& place) {
    return picture(parent, "Art/coin", place);
}

Image& glow(Node& parent, Color color, const Place& place) {
    return picture(parent, "Shapes/glow", place, color);
}

Text& label(Node& parent, std::string_view content, const TextStyle& style, const Place& place) {
    return text(parent, content, style, TextFit::Shrink, place);
}

Text& word(Node& parent, std::string_view content, const TextStyle& style) {
    // The place stays at its default because the text sets its own width.
    return text(parent, content, style, TextFit::Hug, {});
}

Text& paragraph(Node& parent, std::string_view content, const TextStyle& style, float width) {
    // The height starts at 0 and comes from the wrapped text.
    return text(parent, content, style, TextFit::Wrap, at::size(width, 0));
}

Node& row(Node& parent, float spacing, const Place& place) {
    // The group is set up before the node is adopted, so fitsHeight is already off when the row
    // joins its parent. The row keeps the height of its place, which coinAmount() relies on.
    auto node = std::make_unique<Node>("Row", place);
    node->add<LayoutGroup>(LayoutGroup::kOneRow, Vec2{spacing, 0}).fitsHeight = false;
    return parent.adopt(std::move(node));
}

Node& column(Node& parent, float spacing, const Place& place) {
    return parent.addChild("Column", place).add<LayoutGroup>(1, Vec2{0, spacing}).node();
}

Node& unarranged(Node& node) {
    return node.add<IgnoreLayout>().node();
}

Node& cover(Node& parent, const Place& place) {
    Node& node = parent.addChild("Cover", place);
    // This flag is what makes the cover take touches; it has no image of its own.
    node.touchable = true;
    return node;
}

ScrollView& scrollView(Node& parent, const Place& place) {
    Node& viewport = parent.addChild("ScrollView", place);
    auto& view = viewport.add<ScrollView>();
    // Anchored across the whole top edge with the pivot at its top, so the content takes the
    // viewport's width and extra height grows downwards.
    view.content = viewport.addChild("Content", {.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5F, 1}});
    return view;
}

UIButton& blankButton(Node& parent, Color color, const Place& place, Callback onClick) {
    Node& root = parent.addChild("Button", place);
    // The darker edge must be the first child and the face the second, as faceOf() counts on it.
    // The edge is the same size as the face but sits 7 units lower, so it shows as a rim below.
    panel(root, color.darker(0.3F), kButtonCorner, at::fill(0, kKeyDepth, 0, -kKeyDepth));
    Node& face = panel(root, color, kButtonCorner, at::fill()).node();
    auto& button = root.add<UIButton>();
    button.onClick = std::move(onClick);
    // The face sinks by 6 of the 7 units, so a sliver of the edge stays visible while the key is
    // pressed.
    button.pressAnimation = animate(root, kPressTime, {{face, Property::Y, 0, 1 - kKeyDepth}});
    return button;
}

Node& faceOf(UIButton& button) {
    // Works only for keys made through blankButton(). A button from tappable() has whatever
    // children its node had.
    return *button.node().children().at(1);
}

Node& contentOf(UIButton& button) {
    // The row is the first child that button() puts on the face. On a bare blankButton() key at()
    // throws, and on an iconButton() this is the icon itself.
    return *faceOf(button).children().at(0);
}

UIButton& button(Node& parent, std::string_view content, Callback onClick, const ButtonStyle& style) {
    UIButton& key = blankButton(parent, style.color, style.place, std::move(onClick));
    // Spacing and icon scale with the text: at size 38 the gap is 15.2 and the icon 45.6 wide.
    Node& line = row(faceOf(key), style.textSize * 0.4F, at::fill());
    const Color ink = inkOn(style.color);
    // An empty icon or text adds no child, so the row centres what is left without a stray gap.
    if (!style.icon.empty())
        icon(line, style.icon, at::size(style.textSize * 1.2F, style.textSize * 1.2F), ink);
    if (!content.empty())
        word(line, content, {style.textSize, ink});
    return key;
}

UIButton& primaryButton(Node& parent, std::string_view content, Callback onClick, const Place& place) {
    ButtonStyle style = kPrimaryStyle;
    style.place = place;
    return button(parent, content, std::move(onClick), style);
}

UIButton& videoButton(Node& parent, std::string_view content, Callback onClick, const Place& place) {
    // The text size is not named here, so it stays at ButtonStyle's 38.
    return button(parent, content, std::move(onClick), {.color = kVideo, .icon = "video", .place = place});
}

UIButton& iconButton(Node& parent, std::string_view iconName, Callback onClick, const Place& place) {
    UIButton& key = blankButton(parent, kRaised, place, std::move(onClick));
    // The shorter side decides, so the icon fits a key that is not square: 100 by 80 gives 44.8.
    const float side = std::min(key.node().size().x, key.node().size().y) * 0.56F;
    icon(faceOf(key), iconName, at::size(side, side));
    return key;
}

UIButton& tappable(Node& node, Callback onClick) {
    auto& button = node.add<UIButton>();
    button.onClick = std::move(onClick);
    // Scales the node itself, so all its children shrink with it, whereas a key only moves its
    // face.
    button.pressAnimation = animate(node, kPressTime, {{node, Property::Scale, 1, 0.94F}});
    return button;
}

Toggle& toggle(Node& parent, std::string_view content, std::string_view iconName,
               std::string_view offIconName) {
    // Both icons use this same place, so one fades into the other without moving.
    constexpr Place kIconPlace = at::left(52, 0, {46, 46});
    Node& root = panel(parent, kNight, kButtonCorner, at::size(kContentWidth, 96)).node();
    // Without an off icon this one stays muted in both states, as no track changes it.
    Node& onIcon = icon(root, iconName, kIconPlace, offIconName.empty() ? kMuted : kInk).node();
    label(root, content, kValue.aligned(Align::Left), at::fill(96, 0, 150, 0));
    Node& track = panel(root, kRaised, kRound, at::right(76, 0, {104, 58})).node();
    Node& lit = panel(track, kGo, kRound, at::fill()).node();
    Node& knob = panel(track, kInk, kRound, at::size(46, 46)).node();

    // The knob travels 23 to each side of the track's middle. In a track 104 wide that leaves 52 -
    // 23 - 23 = 6 units at the end, the same as the (58 - 46) / 2 above and below the knob.
    std::vector<TweenAnimation::Track> tracks{{knob, Property::X, -23, 23, Ease::InOutSine},
                                              {lit, Property::Alpha, 0, 1}};
    if (!offIconName.empty()) {
        Node& offIcon = icon(root, offIconName, kIconPlace, kMuted).node();
        tracks.push_back({onIcon, Property::Alpha, 0, 1});
        tracks.push_back({offIcon, Property::Alpha, 1, 0});
    }
    auto& control = root.add<Toggle>();
    control.switchAnimation = animate(root, 0.12F, std::move(tracks));
    // The sound player is looked up at each tap, not when the toggle is made.
    control.onTapped = [] { UIButton::playSound()(UIButton::kDefaultSound); };
    return control;
}

Slider& slider(Node& parent, const Place& place) {
    Node& root = parent.addChild("Slider", place);
    // The track is 48 units narrower than the slider, the width of the handle. With its middle at
    // either end of the track, the handle just reaches the slider's edge.
    Image& fill = progressBar(root, kGo, {.anchorMin{0, 0.5F}, .anchorMax{1, 0.5F}, .sizeDelta{-48, 16}});
    auto& control = root.add<Slider>();
    control.fill = fill;
    // The handle hangs from the track, not from the fill, so it lies over the fill and does not
    // change with it.
    control.handle = panel(*fill.node().parent(), kInk, kRound, at::size(48, 48)).node();
    return control;
}

InputField& inputField(Node& parent, std::string_view placeholder, const Place& place) {
    Node& root = panel(parent, kField, 18, place).node();
    const TextStyle style = kValue.sized(30).aligned(Align::Left);
    // The placeholder and the typed text share this place, so the text begins exactly where the
    // hint stood.
    const Place inside = at::fill(22, 0, 22, 0);
    auto& field = root.add<InputField>();
    field.placeholder = label(root, placeholder, style.colored(kMuted.withAlpha(0.55F)), inside).node();
    field.label = label(root, "", style, inside);
    // As a child of the label's node, the caret is measured from the left end of the text area.
    field.caret = panel(field.label->node(), kGo, 0, at::left(0, 0, {3, 36})).node();
    return field;
}

Image& progressBar(Node& parent, Color color, const Place& place) {
    Node& track = panel(parent, kField, kRound, place).node();
    // With the pivot at the left end, a change of width moves only the right end.
    return panel(track, color, kRound, at::fill().withPivot({0, 0.5F}));
}

Text& coinCounter(Node& parent, const Place& place, Callback onClick) {
    // The whole place takes the tap, not just the slimmer pill.
    Node& root = tappable(parent.addChild("Coins", place), std::move(onClick)).node();
    Text& balance = counter(root);
    // Added after the pill so that it is drawn over it.
    coin(root, at::left(35, 0, {48, 48}));
    return balance;
}

std::string balanceWithPlus(int coins) {
    // The colour tag closes before the number, which keeps the style of its text: 250 reads as a
    // green plus, a space and 250.
    return "<color=#38FF7BFF>+</color> " + std::to_string(coins);
}

Text& starCounter(Node& parent, const Place& place) {
    Node& root = parent.addChild("Stars", place);
    Text& count = counter(root);
    icon(root, "star", at::left(37, 1, {48, 48}), kGold);
    return count;
}

} // namespace tavorin::theme
