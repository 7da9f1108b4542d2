/*
 * Takes lists of numbers, cell codes in the first half and values in the second, and makes mapped
 * type and value tables and a config table from them. The order is join, split, reverse, replace,
 * then AddLevelId, since each later step loads what the one before it appended. Types and values
 * travel in separate tables and are matched again by line, row and cell only in the replace step,
 * which is where a difference between them comes to light.
 */
#include "tools/converters/Numeric.h"

#include "core/levels/DataLevel.h"
#include "engine/services/Log.h"
#include "tools/converters/CodeMap.h"
#include "tools/converters/SourceSet.h"
#include "tools/project/StepReport.h"
#include "tools/tables/Grids.h"
#include "tools/tables/TableFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {
namespace {

constexpr SourceSet kSource{"Level/mapdata", 3000};
constexpr TableFolder kFolder{"Level"};

// These names link the steps: what one appends, the next loads. Only kMappedValues and kConfig are
// read by no step here.
constexpr std::string_view kJoined = "FuckYouLevel";
constexpr std::string_view kTypes = "FuckYouLevelType";
constexpr std::string_view kValues = "FuckYouLevelValue";
constexpr std::string_view kReversedTypes = "ReverseFuckYouLevelType";
constexpr std::string_view kReversedValues = "ReverseFuckYouLevelValue";
constexpr std::string_view kMappedTypes = "ReplaceReverseFuckYouLevelType";
constexpr std::string_view kMappedValues = "ReplaceReverseFuckYouLevelValue";
constexpr std::string_view kConfig = "ReplaceReverseFuckYouLevelConfig";

constexpr int kFirstBallCount = 50;
constexpr int kMoreBallsPerPack = 10;
constexpr int kMostBalls = 300;
constexpr std::int64_t kScorePerBrick = 12;

bool isPlainOrShapeBrick(int code) {
    // Relies on the numeric order of the cell codes: a counted brick with a code above kBrick adds
    // nothing to the score.
    return isCountedBrick(code) && code <= cell::kBrick;
}

void appendReversed(const TextTable& table, std::string_view to) {
    for (const TableLine& line : table.lines()) {
        std::vector<std::string> rows = line.parts();
        // Added last, the empty row comes first after the reversal: rows A, B, C become empty, C,
        // B, A. The cells inside a row keep their order.
        rows.emplace_back(kEmptyNarrowRow);
        std::ranges::reverse(rows);
        kFolder.append(to, joinRows(rows));
    }
}

void appendMapped(const TableLine& typeLine, const TableLine& valueLine) {
    const std::vector<std::string> typeRows = typeLine.parts();
    const std::vector<std::string> valueRows = valueLine.parts();
    if (typeRows.size() != valueRows.size()) {
        Log::info(fmt::format("id = {}-----valueRows.Length = {}-----typeRows.Length = {}", typeLine.index,
                              valueRows.size(), typeRows.size()));
        // The loop below indexes valueRows by the type rows, so it relies on this failure to end
        // the call when the counts differ.
        valueLine.fail(fmt::format("{} rows, like the types,", typeRows.size()),
                       std::to_string(valueRows.size()));
    }

    IntGrid types;
    IntGrid values;
    for (std::size_t row = 0; row < typeRows.size(); ++row) {
        const auto typeCells = split(typeRows[row], ';');
        const auto valueCells = split(valueRows[row], ';');
        if (typeCells.size() != valueCells.size()) {
            stepReport().warn(
                fmt::format("id = {}-----row = {}-----valueColumns.Length = {}-----typeColumns.Length = {}",
                            typeLine.index, row, valueCells.size(), typeCells.size()));
            // Leaves the row out of both grids. They keep the same shape, but the level gets one
            // row shorter.
            continue;
        }
        // A row that is empty on both sides stays in the level as a row without cells, and its
        // empty text is not parsed as a number.
        const bool blank = typeRows[row].empty() && valueRows[row].empty();
        types.push_back(blank ? std::vector<int>() : typeLine.integers(typeCells));
        values.push_back(blank ? std::vector<int>() : valueLine.integers(valueCells));
    }
    kFolder.append(kMappedTypes, gridText(mappedGrid(kNumericCodes, types)));
    kFolder.append(kMappedValues, gridText(values));
}

} // namespace

void FuckYouTools::CombineResourceLevelTxt() {
    kSource.forEachFile(
        [](const TextTable& file, int) { kFolder.append(kJoined, file.joined(0, file.size())); });
}

void FuckYouTools::SplitResourceFuckYouLevelTxt() {
    const TextTable levels = kFolder.load(kJoined);
    for (const TableLine& line : levels.lines()) {
        const std::vector<std::string> cells = line.parts();
        // With an odd count the extra cell goes to the values: 7 cells give 3 types and 4 values.
        const std::size_t half = cells.size() / 2;
        kFolder.append(kTypes, cutIntoRows(std::span(cells).first(half), kNarrowColumns));
        kFolder.append(kValues, cutIntoRows(std::span(cells).subspan(half), kNarrowColumns, half));
    }
}

void FuckYouTools::ReverseResourceFuckYouLevelTxt() {
    const TextTable types = kFolder.load(kTypes);
    // Both tables are loaded before anything is appended, so a load that throws leaves neither
    // output begun.
    const TextTable values = kFolder.load(kValues);
    appendReversed(types, kReversedTypes);
    appendReversed(values, kReversedValues);
}

void FuckYouTools::ReplaceResourceReverseFuckYouLevelTxt() {
    const TextTable types = kFolder.load(kReversedTypes);
    const TextTable values = kFolder.load(kReversedValues);
    if (types.size() != values.size()) {
        Log::info(fmt::format("valueLines.Length = {}-----typeLines.Length = {}", values.pieceCount(),
                              types.pieceCount()));
        // Has to come before the loop, which looks up a value line for each type line by index.
        values.pieces().back().fail(fmt::format("{} lines, like the types,", types.size()),
                                    std::to_string(values.size()));
    }
    for (const TableLine& line : types.lines())
        appendMapped(line, values.at(line.index));
}

void FuckYouTools::AddLevelId() {
    const TextTable types = kFolder.load(kMappedTypes);
    for (const TableLine& line : types.lines()) {
        // The division comes first and drops the remainder, so the count rises only with a full
        // pack: 50 balls at the start, 60 from index kLevelsPerPack - 1, and the limit of 300
        // after 25 packs.
        const int balls =
            std::min(kFirstBallCount + (line.index + 1) / kLevelsPerPack * kMoreBallsPerPack, kMostBalls);
        const int bricks = countBricks(line.intGrid(), isPlainOrShapeBrick);
        // The 64-bit constant makes the product 64 bits wide; 20 bricks score 240.
        kFolder.append(kConfig, fmt::format("{},{},{}", line.index, balls, bricks * kScorePerBrick));
    }
}

} // namespace tavorin
