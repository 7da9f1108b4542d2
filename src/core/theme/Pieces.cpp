/*
 * Builds the pictures of bricks and items from child nodes, with two tables that are indexed by
 * the enum's value. A brick is a face image that carries an optional gloss, a flash and a number,
 * all measured from the standard cell and scaled to the size asked for. A small graphic on the
 * face recolours the number whenever it draws, so callers change only the face. numberedBrick()
 * adds a number and its colour to what brick() makes, while an item is a single untinted image.
 */
#include "core/theme/Pieces.h"

#include "engine/draw/Graphic.h"

namespace tavorin::theme {
namespace {

/// Measures are for a cell of the standard size.
struct BrickArt {
    std::string_view name;
    // Offset of the number from the middle of the brick.
    Vec2 numberAt;
    float numberWidth;
    float numberSize;
    /// A dark tile with a coloured frame and mark, in place of a coloured shape.
    bool framed = false;
};

// The order must match BrickType, whose value is the index. A type past the last row makes at()
// throw.
constexpr std::array<BrickArt, 11> kBricks{{
    {"square", {0, 2}, 53, 25},
    {"lower-left", {-10, -14}, 35, 19},
    {"upper-left", {-10, 16}, 35, 19},
    {"upper-right", {10, 16}, 35, 19},
    {"lower-right", {10, -14}, 35, 19},
    {"bomb", {0, -15}, 49, 19, true},
    {"row", {0, -15}, 49, 19, true},
    {"column", {0, -15}, 49, 19, true},
    {"cross", {0, -15}, 49, 19, true},
    {"diamond", {0, 1}, 40, 21},
    {"octagon", {0, 2}, 51, 24},
}};

struct ItemArt {
    std::string_view name;
    Color color;
};

// Indexed by ItemType in the same way. The colour is not applied to the item's picture;
// itemColor() hands it out.
constexpr std::array<ItemArt, 8> kItems{{
    {"add-ball", kGo},
    {"add-coin", kGold},
    {"shield", Color::rgb(0x6BD0FF)},
    {"split", Color::rgb(0xFF9F43)},
    {"shuffle", Color::rgb(0xB18AFF)},
    {"row-laser", kDanger},
    {"column-laser", kDanger},
    {"cross-laser", kDanger},
}};

/// Keeps the number readable on whatever colour the face has when it is drawn.
class NumberInk final : public Graphic {
public:
    NumberInk(Image& face, Text& number) : mFace(face), mNumber(number) {}

    // Paints nothing itself and only sets the number's colour, so a later change of the face's
    // colour needs no further call.
    void draw(Painter&) override { mNumber->color = inkOn(mFace->color); }

private:
    Ref<Image> mFace;
    Ref<Text> mNumber;
};

} // namespace

Color brickColor(int number) {
    // Numbers below 1 take the first colour, and the clamp comes before the cast so that a
    // negative one cannot become a huge index. Past 14 the colours repeat: 15 gives (15 - 1) % 14
    // = 0, the first again.
    return kBrickColors[static_cast<std::size_t>(std::max(number, 1) - 1) % kBrickColors.size()];
}

BrickLook brick(Node& parent, BrickType type, float size) {
    const BrickArt& art = kBricks.at(static_cast<std::size_t>(type));
    const std::string name(art.name);
    // At half the standard cell the scale is 0.5, so the square's number shrinks from size 25 to
    // 12.5.
    const float scale = size / kCellSize;
    Image& face = picture(parent, "Bricks/" + name, at::size(size, size), brickColor(1));
    if (!art.framed)
        picture(face.node(), "Bricks/" + name + "-gloss", at::fill());
    // A framed brick flashes as a full square, the others in their own shape.
    Node& flash = picture(face.node(), "Bricks/" + (art.framed ? "square" : name), at::fill()).node();
    flash.alpha = 0;
    Text& number =
        label(face.node(), "", {art.numberSize * scale, kInk},
              at::center(art.numberAt.x * scale, art.numberAt.y * scale, Vec2{art.numberWidth, 30} * scale));
    // On a framed brick the number keeps kInk, since its tile is dark whatever tint the face has.
    if (!art.framed)
        face.node().add<NumberInk>(face, number);
    return {face, number, flash};
}

BrickLook numberedBrick(Node& parent, BrickType type, int number, float size) {
    const BrickLook look = brick(parent, type, size);
    look.face.color = brickColor(number);
    look.number.setNumber(number);
    return look;
}

Image& item(Node& parent, ItemType type, float size) {
    return picture(parent, "Items/" + std::string(kItems.at(static_cast<std::size_t>(type)).name),
                   at::size(size, size));
}

Color itemColor(ItemType type) {
    return kItems.at(static_cast<std::size_t>(type)).color;
}

} // namespace tavorin::theme
