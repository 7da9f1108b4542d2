// The frames that screens and pop-ups are laid out in.
#pragma once

#include "core/theme/Widgets.h"
#include "engine/ui/CanvasScaler.h"

namespace tavorin {

class UIDialog;
class UIFloatDialog;

namespace theme {

/// The night sky behind every screen.
void background(Node& parent);

/// A child that covers the screen's safe area, for what is not a view and so is not fitted to it.
Node& safeArea(Node& root);
/// A centred child as wide as the canvas and as tall as the parent.
Node& canvasColumn(Node& parent);

/// Where a banner may cover a screen: no control starts above it.
constexpr float kBannerZone = 100;
/// Past the edge of any screen shape, for backgrounds that must reach it.
constexpr float kBeyond = 4000;

/// Makes the view fill its parent and fade in and out. Returns the centred column to lay out in: as wide as
/// the canvas and as tall as the view, 1280 units or more. Its top kBannerZone units stay free of controls.
Node& screenColumn(UIDialog& screen);

/// A band of the column that follows its top edge, from the top of the view to the bar's lower edge, named
/// "TopBar". What stands in it is placed from the top as it would be in the column.
Node& topBar(Node& column, float height);
/// A band that follows the column's bottom edge, named "BottomBar".
Node& bottomBar(Node& column, float height);

/// The place of a node that lies this far under the top of a 1280-unit column, moved down in proportion
/// when the column is taller: what is spread over a screen stays spread over it.
constexpr Place spread(float x, float down, Vec2 size) {
    return at::anchor({0.5F, 1 - down / kCanvasSize.y}, {x, 0}, size);
}

/// A bar of a colour that runs from a height in the column, measured from its top, past the bottom of any
/// screen and past both its sides.
Image& footer(Node& column, Color color, float top);

/// A dimmed backdrop over the whole screen that swallows touches, and on it a card centred in the safe area
/// that stacks its children under the title (none when it is empty) and is as tall as they are. Returns
/// the card. It does not animate.
Node& card(Node& root, std::string_view title);

/// The same, easing in and out with the dialog.
Node& dialogCard(UIFloatDialog& dialog, std::string_view title);

/// Where the header of a sheet stands: the middle of its title and of the controls beside it, under the
/// card's top edge.
constexpr float kSheetHeaderMiddle = 68;
/// What a sheet holds runs from this far under its card's top edge...
constexpr float kSheetHeader = 128;
/// ...to this far over its bottom edge.
constexpr float kSheetFooter = 28;

/// The same backdrop, and on it a card of the given width for a pop-up that holds a list: it runs down the
/// safe area from under the banner zone to near its bottom edge, and so grows with the screen. Its title
/// stands in the header at its top; what else it holds is placed in it, not stacked. Eases in and out with
/// the dialog.
Node& sheet(UIFloatDialog& dialog, std::string_view title, float width);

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
