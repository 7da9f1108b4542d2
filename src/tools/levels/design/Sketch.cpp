/*
 * Turns drawings into sketches, transforms them, and finally writes a sketch out as a level with
 * numbers. Drawings are read through one table of marks, and triangles take on the look of a
 * neighbouring square at once, while shade and stage are set later by the caller. Only
 * numberedLevel needs a strength, so one sketch can be numbered again and again while a level is
 * tuned.
 */
#include "tools/levels/design/Sketch.h"

#include "core/theme/Palette.h"
#include "gameplay/board/LevelRules.h"
#include "tools/levels/design/Curve.h"
#include "tools/tables/Grids.h"

#include <algorithm>

namespace tavorin {
namespace {

struct Mark {
    char letter;
    int code;
    Toughness toughness = Toughness::Plain;
};

// The empty mark has to stay first, because markOf falls back to it for letters not listed.
constexpr std::array<Mark, 21> kMarks{{
    {'.', cell::kEmpty},
    {'#', cell::kBrick},
    {'%', cell::kBrick, Toughness::Accent},
    {'o', cell::kBrick, Toughness::Soft},
    {'@', cell::kBrick, Toughness::Hard},
    {'1', cell::kLowerLeft},
    {'2', cell::kUpperLeft},
    {'3', cell::kUpperRight},
    {'4', cell::kLowerRight},
    {'*', cell::kBombBrick, Toughness::Trigger},
    {'=', cell::kRowBrick, Toughness::Trigger},
    {'I', cell::kColumnBrick, Toughness::Trigger},
    {'X', cell::kCrossBrick, Toughness::Trigger},
    {'-', cell::kRowLaser},
    {'|', cell::kColumnLaser},
    {'+', cell::kCrossLaser},
    {'&', cell::kAddBall},
    {'$', cell::kAddCoin},
    {'U', cell::kShield},
    {'Y', cell::kSplit},
    {'S', cell::kShuffle},
}};
constexpr std::string_view kUndecidedMarks = "abAB?!";

/// A brick's number is a share of the level's strength, moved on to the colour that sets it apart.
struct Grade {
    double share;
    int colorStep;
};

/// By Toughness.
constexpr std::array<Grade, 5> kGrades{{{1, 0}, {1, 4}, {0.45, 7}, {1.8, 10}, {0.8, 8}}};
// A brick of stage 2 starts from 1.3 times the level's strength.
constexpr double kGrowthPerStage = 0.15;
constexpr int kColors = static_cast<int>(theme::kBrickColors.size());

const Mark& markOf(char letter) {
    const auto found = std::ranges::find(kMarks, letter, &Mark::letter);
    return found == kMarks.end() ? kMarks.front() : *found;
}

/// A triangle looks like the square beside its filled side, or else the one under or over it.
void blendTriangles(Sketch& sketch) {
    const int rows = static_cast<int>(sketch.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            SketchCell& triangle = sketch[row][column];
            const int code = triangle.code;
            // Takes the neighbour's toughness and colour but keeps the triangle's own code. Only
            // full squares are copied, so the result does not depend on which triangle comes
            // first.
            const auto copy = [&](int y, int x) {
                if (y < 0 || y >= rows || x < 0 || x >= kBoardColumns || sketch[y][x].code != cell::kBrick)
                    return false;
                triangle = sketch[y][x];
                triangle.code = code;
                return true;
            };
            const bool left = code == cell::kLowerLeft || code == cell::kUpperLeft;
            const bool lower = code == cell::kLowerLeft || code == cell::kLowerRight;
            // Negative codes are triangles. The square above or below is tried only if there is
            // none at the side; row 0 is the lowest, so a lower triangle looks one row down.
            if (code < 0 && !copy(row, column + (left ? -1 : 1)))
                copy(row + (lower ? -1 : 1), column);
        }
    }
}

template <class CellOf>
Sketch sketchOf(const Drawing& drawing, CellOf cellOf) {
    Sketch sketch;
    // Drawings list their top row first and sketches their lowest, hence the reverse. Each row
    // needs at least kBoardColumns marks, and anything after them is ignored.
    for (auto row = drawing.rbegin(); row != drawing.rend(); ++row)
        std::transform(row->begin(), row->begin() + kBoardColumns, sketch.emplace_back().begin(), cellOf);
    blendTriangles(sketch);
    return sketch;
}

int numberOf(const SketchCell& brick, int strength) {
    const Grade& grade = kGrades[static_cast<std::size_t>(brick.toughness)];
    // The stage raises the plain number first, and the colour steps below are counted from that,
    // so special bricks stand out from the plain ones of their own figure.
    const auto plain = static_cast<int>(strength * (1 + kGrowthPerStage * brick.stage));
    const int number = std::max(1, static_cast<int>(plain * grade.share));
    // Shade is held to a quarter of the strength: at strength 7 a shade of 2 adds 1, and below 4
    // it adds nothing.
    if (brick.toughness == Toughness::Plain)
        return number + std::min(brick.shade, strength / 4);
    // Small numbers have no room to choose their colours.
    if (strength < 2 * kColors)
        return number +
               (brick.toughness == Toughness::Accent ? std::min(grade.colorStep, 1 + strength / 3) : 0);
    // Moves the number to the nearest one whose colour lies colorStep past the plain brick's. With
    // 12 colours, say, a soft brick at strength 100 starts at 45, past is 10, and the result is
    // 47, which is 60 short of 107 and so has its colour. The second remainder is needed because
    // the first can be negative.
    const int past = ((number - plain - grade.colorStep) % kColors + kColors) % kColors;
    return number - past + (past > kColors / 2 ? kColors : 0);
}

} // namespace

std::string figureMarks() {
    std::string marks(kUndecidedMarks);
    for (const Mark& mark : kMarks)
        marks += mark.letter;
    return marks;
}

int codeOfMark(char mark) {
    return markOf(mark).code;
}

Sketch sketchOfFigure(const Drawing& drawing) {
    return sketchOf(drawing, [](char mark) { return SketchCell{markOf(mark).code, markOf(mark).toughness}; });
}

Sketch sketchOfPicture(const Drawing& drawing, const std::map<char, std::string>& palette) {
    return sketchOf(drawing, [&](char mark) {
        // The palette is asked first, so a letter in both the palette and the marks becomes a
        // coloured brick.
        return palette.contains(mark) ? SketchCell{.code = cell::kBrick, .color = palette.at(mark)}
                                      : SketchCell{codeOfMark(mark)};
    });
}

void mirror(Sketch& sketch) {
    for (auto& row : sketch) {
        std::ranges::reverse(row);
        // Reversing the row moves the cells; the triangles also have to swap their left and right
        // shapes.
        for (SketchCell& each : row)
            each.code = mirroredCode(each.code);
    }
}

void turnUpsideDown(Sketch& sketch) {
    // Indexed by the negated code less one, so the order has to follow the triangle codes from -1
    // to -4. Left stays left, because only the rows are reversed.
    constexpr std::array kTurned{cell::kUpperLeft, cell::kLowerLeft, cell::kLowerRight, cell::kUpperRight};
    std::ranges::reverse(sketch);
    for (auto& row : sketch) {
        for (SketchCell& each : row)
            each.code = each.code < 0 ? kTurned[-each.code - 1] : each.code;
    }
}

void addFooting(Sketch& sketch) {
    // The new row counts in the check below, so a layout one row short of kOpeningRows already
    // gets the second one.
    sketch.emplace(sketch.begin());
    // Row 1 of a full opening would reach the dead line with the third volley.
    if (sketch.size() >= kOpeningRows)
        sketch.emplace(sketch.begin());
}

IntGrid codesOf(const Sketch& sketch) {
    IntGrid codes(sketch.size());
    for (std::size_t row = 0; row < sketch.size(); ++row)
        std::ranges::transform(sketch[row], std::back_inserter(codes[row]), &SketchCell::code);
    return codes;
}

IntGrid silhouetteOf(const IntGrid& codes) {
    IntGrid straight;
    IntGrid mirrored;
    for (std::vector<int> row : codes) {
        // Triangles keep their shape because their codes are lower than a square's; special bricks
        // become squares and items become empty.
        for (int& code : row)
            code = isCountedBrick(code) ? std::min(code, cell::kBrick) : cell::kEmpty;
        straight.push_back(row);
        std::transform(row.rbegin(), row.rend(), std::back_inserter(mirrored.emplace_back()), mirroredCode);
    }
    // A layout and its mirror image produce the same pair of grids, so taking the smaller one
    // gives both the same result.
    return std::min(straight, mirrored);
}

DataLevel numberedLevel(const Sketch& sketch, int id, int balls, int strength) {
    IntGrid values(sketch.size());
    TextGrid colors(sketch.size());
    for (std::size_t row = 0; row < sketch.size(); ++row) {
        for (const SketchCell& each : sketch[row]) {
            // Items and empty cells get 0, so the values line up cell for cell with the codes and
            // colours.
            values[row].push_back(isCountedBrick(each.code) ? numberOf(each, strength) : 0);
            colors[row].push_back(each.color);
        }
    }
    return {.level_id = id,
            .level_colorful = isPictureLevel(id),
            .level_maxvalue = maxBrickValue(values),
            .ball_count = balls,
            .brick_type = gridText(codesOf(sketch)),
            .brick_value = gridText(values),
            .brick_colorhex = gridText(colors)};
}

} // namespace tavorin
