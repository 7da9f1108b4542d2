// The frames that screens and pop-ups are laid out in.
#pragma once

#include "core/theme/Widgets.h"

namespace tavorin {

class UIDialog;
class UIFloatDialog;

namespace theme {

/// The night sky behind every screen.
void background(Node& parent);

/// Makes the view fill its parent and fade in and out. Returns the centred 720 by 1280 column to lay out
/// in, whose top 100 units stay free of controls for the banner.
Node& screenColumn(UIDialog& screen);

/// A bar of a colour that runs from a height in the column, measured from its top, past the bottom of any
/// screen and past both its sides.
Image& footer(Node& column, Color color, float top);

/// A dimmed backdrop that swallows touches, and on it a card that stacks its children under the title
/// (none when it is empty) and is as tall as they are. Returns the card. It does not animate.
Node& card(Node& root, std::string_view title);

/// The same, easing in and out with the dialog.
Node& dialogCard(UIFloatDialog& dialog, std::string_view title);

/// The card's title, for dialogs that change it.
Text& titleOf(Node& card);

/// A cross in the card's corner.
UIButton& cornerCross(Node& card, Callback onClick);
/// A cross that is one of the dialog's close buttons.
UIButton& closeButton(UIFloatDialog& dialog, Node& card);

/// A round, softly lit stage for the one picture that a dialog is about.
Node& spotlight(Node& card, Color light, float size = 200);

} // namespace theme
} // namespace tavorin
