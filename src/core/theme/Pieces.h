// The pictures of bricks and items, shared by the field, the previews, the guides and the editor.
#pragma once

#include "core/levels/CellCode.h"
#include "core/theme/Widgets.h"

namespace tavorin::theme {

/// The colour that a brick's number gives it.
Color brickColor(int number);

/// The parts of a brick's picture. The number's colour follows the face's by itself.
struct BrickLook {
    /// Its colour is the brick's. The other two are its children.
    Image& face;
    Text& number;
    /// A white copy of the shape, invisible until its alpha is raised.
    Node& flash;
};

/// Centred in the parent, in a cell of this size.
BrickLook brick(Node& parent, BrickType type, float size = kCellSize);
/// Shows a number in its own colour; for pictures of bricks.
BrickLook numberedBrick(Node& parent, BrickType type, int number, float size = kCellSize);

Image& item(Node& parent, ItemType type, float size = kCellSize);
/// For an item's beams and sparks.
Color itemColor(ItemType type);

} // namespace tavorin::theme
