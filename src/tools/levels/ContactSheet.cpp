/*
 * Draws levels as small cards, 20 to a line, and captures them as one bitmap. Each card is built
 * from nodes in the running scene, and its height decides where the next line begins. Only when
 * all cards are placed is the sheet's height known, so the screen size, the scale and the
 * offscreen window are set last.
 */
#include "tools/levels/ContactSheet.h"

#include "core/levels/GridText.h"
#include "core/theme/Pieces.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/graphics/Window.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr std::size_t kLevelsPerLine = 20;
/// Pixels.
constexpr float kCell = 8;
constexpr float kGap = 10;
constexpr float kCaption = 18;
constexpr float kCardWidth = kBoardColumns * kCell;
// Each card has a gap on its left, and one more closes the line on the right.
constexpr float kSheetWidth = kLevelsPerLine * (kCardWidth + kGap) + kGap;

/// Returns the height that the level takes under its top left corner.
float drawLevel(Node& sheet, const DataLevel& level, Vec2 corner) {
    const IntGrid codes = parseIntGrid(level.brick_type);
    const IntGrid values = parseIntGrid(level.brick_value);
    const TextGrid colors = parseTextGrid(level.brick_colorhex);
    const float height = static_cast<float>(codes.size()) * kCell;
    // Captions and cards are placed by their centers, while the corner passed in is the top left.
    const float middle = corner.x + kCardWidth / 2;
    // Ids count from 0 and captions from 1, so id 0 is captioned 1.
    theme::label(sheet, fmt::format("{}", level.level_id + 1), {12, theme::kMuted},
                 at::topLeft(middle, corner.y + kCaption / 2, {kCardWidth, kCaption}));
    Node& card = theme::panel(sheet, theme::kField, 2,
                              at::topLeft(middle, corner.y + kCaption + height / 2, {kCardWidth, height}))
                     .node();
    for (std::size_t row = 0; row < codes.size(); ++row) {
        for (std::size_t column = 0; column < codes[row].size(); ++column) {
            // The center of the cell: column 2 in row 0 lies at 2.5 * 8 = 20 across and 4 along
            // the other axis.
            const Vec2 place =
                Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} * kCell;
            Node& holder = card.addChild("Cell", at::anchor({0, 0}, place, {}));
            // Items are tried before bricks. A code that is neither leaves its holder empty.
            if (const auto item = itemTypeOf(codes[row][column])) {
                theme::item(holder, *item, kCell);
            } else if (const auto brick = levelBrickTypeOf(codes[row][column])) {
                // A colorful level takes each brick's own hex color, with white for text that is
                // no color. Other levels color by value, and their color grid is not looked at.
                theme::brick(holder, *brick, kCell).face.color =
                    level.level_colorful ? Color::fromHtml("#" + colors.at(row).at(column)).value_or(kWhite)
                                         : theme::brickColor(values.at(row).at(column));
            }
        }
    }
    return kCaption + height;
}

} // namespace

platform::Bitmap contactSheet(const std::vector<DataLevel>& levels) {
    Node& sheet = theme::panel(scene().root(), theme::kCard, 0, at::fill()).node();
    float top = 0;
    float bottom = 0;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const std::size_t place = index % kLevelsPerLine;
        // A new line starts under the tallest card so far, because bottom is a running maximum.
        // Cards of 80 and 120 high put the next line at 18 + 120 + 10 = 148.
        if (place == 0)
            top = bottom;
        const float left = kGap + static_cast<float>(place) * (kCardWidth + kGap);
        bottom = std::max(bottom, top + drawLevel(sheet, levels[index], {left, top}) + kGap);
    }

    // The cards are laid out in pixels, but the canvas is kCanvasSize.x units wide. This factor
    // stretches the sheet to that width, so that a sheet unit ends up as one pixel in the picture.
    const float scale = kCanvasSize.x / kSheetWidth;
    scene().scaler().setScreenSize({kSheetWidth, bottom});
    sheet.setPlace(at::size(kSheetWidth, bottom));
    sheet.setScale({scale, scale});
    platform::Window window(
        {.size = {{static_cast<int>(kSheetWidth), static_cast<int>(bottom)}}, .offscreen = true});
    return window.capture(Renderer(window).build());
}

} // namespace tavorin
