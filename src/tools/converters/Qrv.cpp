/*
 * Brings a set of lists with its own code numbers to the game's codes, reversed row order and a
 * one-shot config. Types and values are split once and then go through twin steps, one for each
 * table: cut into rows, then reverse behind an empty row. Each step loads what the one before it
 * appended, and only the types go on to be mapped and counted. CreatLevelConfig stands apart: it
 * reads another table but appends to the same config table.
 */
#include "tools/converters/Qrv.h"

#include "engine/services/Log.h"
#include "tools/converters/CodeMap.h"
#include "tools/converters/SourceSet.h"
#include "tools/tables/Grids.h"
#include "tools/tables/TableFolder.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr SourceSet kSource{"LevelCombine/mapdata100ball_", 30};
constexpr TableFolder kFolder{"LevelCombine"};
constexpr std::string_view kConfig = "LevelConfig_OneShot";

constexpr auto kCodes = std::to_array<CodeRule>({
    {1, 2, cell::kBrick},
    {3, cell::kLowerLeft},
    {4, cell::kLowerRight},
    {5, cell::kUpperRight},
    {6, cell::kUpperLeft},
    {7, cell::kRowBrick},
    {8, cell::kColumnBrick},
    {9, cell::kCrossBrick},
    {10, cell::kBombBrick},
    {18, cell::kRowLaser},
    {19, cell::kColumnLaser},
    {20, cell::kCrossLaser},
    {21, cell::kAddBall},
    {24, cell::kShuffle},
});

// Tests source codes, so it must not be given a mapped grid. In 1, 3, 18, 21 it finds two bricks,
// as 18 and 21 become a laser and an extra ball.
bool isSourceBrick(int source) {
    return source >= 1 && source <= 10;
}

void cutLinesIntoRows(std::string_view from, std::string_view to) {
    const TextTable table = kFolder.load(from);
    for (const TableLine& line : table.lines()) {
        // A line of one cell or none is left out. The others also get the separator that follows
        // their last cell; what it leaves empty is dropped later by filledCells.
        if (const auto cells = line.parts(); cells.size() > 1)
            kFolder.append(to, cutIntoRows(cells, kNarrowColumns) +
                                   separatorAfter(cells.size() - 1, kNarrowColumns));
    }
}

void reverseBehindEmptyRow(std::string_view from, std::string_view to) {
    const TextTable table = kFolder.load(from);
    for (const TableLine& line : table.endedLines()) {
        // The empty row is put in front after the reversal, so it stays first.
        if (!line.empty())
            kFolder.append(to, fmt::format("{},{}", kEmptyNarrowRow, reversedRows(line.text)));
    }
}

/// A source list that ends in a comma leaves empty cells behind, which are no part of the level.
IntGrid filledCells(const TableLine& line) {
    IntGrid grid;
    for (auto& row : line.textGrid()) {
        // Has to come before the parsing, because an empty text is no integer. A row with nothing
        // left is dropped as a whole.
        std::erase(row, "");
        if (!row.empty())
            grid.push_back(line.integers(row));
    }
    return grid;
}

std::string configLine(int level, int bricks) {
    return fmt::format("{},{},{}", level, kOneShotBalls, oneShotScore(bricks));
}

} // namespace

void LevelExtractTool::CombineResourceLevelTxt() {
    kSource.forEachFile([](const TextTable& file, int) {
        kFolder.append("QRVLevel", joinedHalves(file, file.pieceCount()));
    });
}

void LevelExtractTool::SplitResourceQRVLevelTxt() {
    const TextTable levels = kFolder.load("QRVLevel");
    for (const TableLine& line : levels.lines()) {
        // A line without a dot is written to neither table, so a type line and its value line keep
        // the same index here.
        if (const auto halves = split(line.text, '.'); halves.size() >= 2) {
            kFolder.append("QRVLevelType", halves[0]);
            kFolder.append("QRVLevelValue", halves[1]);
        }
    }
}

void LevelExtractTool::SpiltQRVLevelTypeToRowLevel() {
    cutLinesIntoRows("QRVLevelType", "FUCKQRVLevelType");
}

void LevelExtractTool::SpiltQRVLevelValueToRowLevel() {
    cutLinesIntoRows("QRVLevelValue", "FUCKQRVLevelValue");
}

void LevelExtractTool::ReverseLevelTypeAddEmptyRow() {
    reverseBehindEmptyRow("FUCKQRVLevelType", "FUCKQRVREverseLevelType");
}

void LevelExtractTool::ReverseLevelValueAddEmptyRow() {
    reverseBehindEmptyRow("FUCKQRVLevelValue", "FUCKQRVREverseLevelValue");
}

void LevelExtractTool::ReplaceFUCKQRVREverseLeveToUs() {
    const TextTable types = kFolder.load("FUCKQRVREverseLevelType");
    for (const TableLine& line : types.endedLines()) {
        if (line.empty())
            continue;
        const IntGrid source = filledCells(line);
        // Bricks are counted on the source grid, before mapping, to suit isSourceBrick. The level
        // number is the line's own index, so a skipped line does not renumber the others.
        kFolder.append(kConfig, configLine(line.index, countBricks(source, isSourceBrick)));
        kFolder.append("QRVLevelType_Mapped", gridText(mappedGrid(kCodes, source)));
    }
}

void LevelExtractTool::CreatLevelConfig() {
    const TextTable types = TextTable::load("Level/LevelBrickType111");
    Log::info(fmt::format("rowLevels.Length = {}", types.pieceCount()));
    for (const TableLine& line : types.endedLines()) {
        // This table is counted with the default test of countBricks, without mapping. An empty
        // line is not skipped here: it gets a config line for 0 bricks.
        const std::string config = configLine(line.index, countBricks(filledCells(line)));
        Log::info(config);
        kFolder.append(kConfig, config);
    }
}

} // namespace tavorin
