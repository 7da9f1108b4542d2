// Rules and rearrangements of level grids that several tools share.
#pragma once

#include "core/levels/GridText.h"

#include <span>

namespace tavorin {

/// The width of the source sets' and the editor's rows.
constexpr int kNarrowColumns = 9;
constexpr std::string_view kEmptyNarrowRow = "0;0;0;0;0;0;0;0;0";

/// A plain brick takes its colour from its value's remainder by this.
constexpr int kColorCycle = 14;

/// The bricks that a level's scores are reckoned from: all that the level board builds, and no item.
bool isCountedBrick(int code);
int countBricks(std::span<const std::vector<int>> rows, bool (*counts)(int code) = isCountedBrick);

/// The highest value, and at least 1.
int maxBrickValue(const IntGrid& values);

/// The code of the piece as a mirror shows it: triangles swap left and right.
int mirroredCode(int code);

std::string joinRows(std::span<const std::string> rows);

/// What follows the cell at this position, counted from 0, when a flat list is cut into rows.
constexpr char separatorAfter(std::size_t position, std::size_t width) {
    return (position + 1) % width == 0 ? ',' : ';';
}

/// Cuts a flat list into rows, with nothing after the last cell. The first cell is at that position.
std::string cutIntoRows(std::span<const std::string> cells, std::size_t width, std::size_t position = 0);

/// The non-empty rows from last to first, each but the text's first followed by ",".
std::string reversedRows(std::string_view text);

} // namespace tavorin
