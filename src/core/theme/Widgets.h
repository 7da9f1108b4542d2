// The pieces that layouts are made of. Each adds a child to the parent and returns what behaviour needs.
#pragma once

#include "core/theme/Palette.h"
#include "core/views/UIButton.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace tavorin {

class InputField;
class ScrollView;
class Slider;

namespace theme {

/// The width of what stands in a dialog's card.
constexpr float kContentWidth = 504;
constexpr float kButtonHeight = 100;
constexpr float kButtonCorner = 24;
/// As a corner radius, makes a pill or a disc of any panel.
constexpr float kRound = 1000;

// Pictures and text.

/// A plain rectangle, or a rounded one.
Image& panel(Node& parent, Color color, float corner, const Place& place);
/// The asset at "Textures/" + path, in its own colours unless tinted.
Image& picture(Node& parent, std::string_view path, const Place& place, Color tint = kWhite);
/// One of the white symbols in "Textures/Icons".
Image& icon(Node& parent, std::string_view name, const Place& place, Color color = kInk);
Image& coin(Node& parent, const Place& place);
/// A soft round light.
Image& glow(Node& parent, Color color, const Place& place);

/// One line that shrinks to the place's width.
Text& label(Node& parent, std::string_view text, const TextStyle& style, const Place& place);
/// As wide as its text, for rows.
Text& word(Node& parent, std::string_view text, const TextStyle& style);
/// Wrapped, and as tall as it needs.
Text& paragraph(Node& parent, std::string_view text, const TextStyle& style = kBody.colored(kMuted),
                float width = kContentWidth);

// Arrangement.

/// Centres its children side by side.
Node& row(Node& parent, float spacing, const Place& place);
/// Stacks its children, and is as tall as they are.
Node& column(Node& parent, float spacing, const Place& place);
/// Keeps the node where its own place says although its parent arranges its children.
Node& unarranged(Node& node);
/// Swallows touches. Under a button it covers that button.
Node& cover(Node& parent, const Place& place = at::fill());
/// Scrolls vertically. Its content hangs from the top edge and needs a height or a LayoutGroup.
ScrollView& scrollView(Node& parent, const Place& place);

// Controls.

struct ButtonStyle {
    Color color = kRaised;
    /// Shown before the text.
    std::string_view icon;
    Place place = at::size(kContentWidth, kButtonHeight);
    float textSize = 38;
};

/// A key with nothing on it; what it shows goes under faceOf().
UIButton& blankButton(Node& parent, Color color, const Place& place, Callback onClick);
Node& faceOf(UIButton& button);
/// The row with the icon and text of a button made by the next three, to which more can be added.
Node& contentOf(UIButton& button);

/// The look of primaryButton(), for a dialog that makes its own buttons from a colour and a text size.
constexpr ButtonStyle kPrimaryStyle{.color = kGo, .textSize = 42};

UIButton& button(Node& parent, std::string_view text, Callback onClick, const ButtonStyle& style = {});
/// The one action that a dialog invites.
UIButton& primaryButton(Node& parent, std::string_view text, Callback onClick,
                        const Place& place = ButtonStyle().place);
/// An offer that plays a video.
UIButton& videoButton(Node& parent, std::string_view text, Callback onClick,
                      const Place& place = ButtonStyle().place);
UIButton& iconButton(Node& parent, std::string_view iconName, Callback onClick, const Place& place);
/// Makes any node a button that shrinks a little under the finger.
UIButton& tappable(Node& node, Callback onClick);

/// A whole row with a name and a switch. With an icon for off, the row's icon shows the state too.
Toggle& toggle(Node& parent, std::string_view text, std::string_view iconName,
               std::string_view offIconName = {});
Slider& slider(Node& parent, const Place& place);
InputField& inputField(Node& parent, std::string_view placeholder, const Place& place);

/// Returns the fill, which is pinned to the left end of the track. Set its fillAmount or its node's width.
Image& progressBar(Node& parent, Color color, const Place& place);

constexpr Vec2 kCounterSize{190, 80};
/// A dark pill with a coin and the balance, which it returns. The place's size should be kCounterSize.
Text& coinCounter(Node& parent, const Place& place, Callback onClick);
/// The balance behind a green plus, which says that a tap offers more.
std::string balanceWithPlus(int coins);
Text& starCounter(Node& parent, const Place& place);

} // namespace theme
} // namespace tavorin
