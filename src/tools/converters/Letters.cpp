/*
 * Turns levels whose cells are a symbol and a digit into type, value and config tables of ten rows
 * by nine columns. The conversion steps share no memory: a step loads by name the table that an
 * earlier one appended to kFolder, so they have to run in order: join, split, resize, map the
 * types, then fix the values. A level is known only by its line index, so the type and value
 * tables must stay line for line alike. The remaining functions pick chosen levels, merge three
 * finished sets and record ids.
 */
#include "tools/converters/Letters.h"

#include "core/levels/CellCode.h"
#include "engine/services/Log.h"
#include "tools/converters/SourceSet.h"
#include "tools/project/StepReport.h"
#include "tools/tables/Grids.h"
#include "tools/tables/TableFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {
namespace {

constexpr SourceSet kSource{"Level_EndlessBall/", 100, 5};
constexpr TableFolder kFolder{"Level_EndlessBall"};
// Indexed with kTypeTable, kValueTable and kConfigTable, so the names have to keep that order.
constexpr TableSetNames kFormatted{"LevelType_Format", "LevelValue_Format", "LevelConfig_Format"};

constexpr std::size_t kSourceColumns = 10;
constexpr std::size_t kDroppedColumn = 4;
// With the six rows from keptRows these make a full level: 4 + 6 = kLevelRows.
constexpr std::size_t kEmptyRows = 4;
constexpr std::size_t kLevelRows = 10;
// Digits 0 to 9 become the values 0 to 54.
constexpr int kValuePerDigit = 6;
/// For a row, column or cross brick that the source gives no value.
constexpr int kChainBrickValue = 10;

struct SymbolRule {
    std::string_view symbols;
    int code;
};

constexpr auto kSymbols = std::to_array<SymbolRule>({
    {"2", cell::kUpperRight},
    {"3", cell::kUpperLeft},
    {"4", cell::kLowerRight},
    {"5", cell::kLowerLeft},
    {"8", cell::kBombBrick},
    {"zZ", cell::kRowBrick},
    {"lL", cell::kColumnBrick},
    {"xX", cell::kCrossBrick},
    {"tT", cell::kSplit},
    {"bB", cell::kAddBall},
    {"9", cell::kDiamondBrick},
    {"nN", cell::kShield},
    {"VvHh", cell::kBrick},
});

std::string mappedSymbol(const std::string& symbol) {
    for (const auto& [symbols, code] : kSymbols) {
        // The length test is needed because find also matches an empty string, or the whole of
        // "zZ". With it, "Z" is found in "zZ" and gives the row brick's code.
        if (symbol.size() == 1 && symbols.find(symbol) != symbols.npos)
            return std::to_string(code);
    }
    // A symbol in no rule, such as "0", passes through. ReplaceValueFormat reads the result as
    // integers, so a leftover letter would not parse there.
    return symbol;
}

/// The six rows that a level keeps, or none when its height is not one of the set's.
TextGrid keptRows(TextGrid rows) {
    switch (rows.size()) {
    case 6:
        return rows;
    case 7:
        // A level of seven rows loses its fourth, one of eight its first and last.
        rows.erase(rows.begin() + 3);
        return rows;
    case 8:
        return {rows.begin() + 1, rows.end() - 1};
    default:
        // The caller still puts the empty rows in front, so such a level is written with 4 rows
        // and a warning instead of being left out.
        return {};
    }
}

std::string tenRowsNineColumns(const TableLine& line) {
    TextGrid grid = keptRows(line.textGrid());
    // The filler rows have the source width, so the loop below cuts them to nine cells like the
    // others.
    grid.insert(grid.begin(), kEmptyRows, std::vector<std::string>(kSourceColumns, "0"));
    if (grid.size() != kLevelRows)
        stepReport().warn(fmt::format("level = {}", line.index));
    for (std::size_t index = 0; index < grid.size(); ++index) {
        auto& row = grid[index];
        if (row.size() != kSourceColumns)
            stepReport().warn(fmt::format("level = {}", index));
        // Another width than ten only warns, but erase needs a cell at index 4, so four cells or
        // fewer have to fail here.
        if (row.size() <= kDroppedColumn)
            line.fail(fmt::format("a row of {} cells", kSourceColumns), std::to_string(row.size()));
        row.erase(row.begin() + kDroppedColumn);
    }
    return gridText(grid);
}

void checkHeight(const TableLine& line, std::size_t rows) {
    if (rows != kLevelRows)
        stepReport().warn(fmt::format("mlevel = {}", line.index));
}

int fixedValue(int code, int value) {
    // Two pairs do not fit: a counted brick with value 0, and a diamond brick with any other
    // value.
    const bool misfit = value == 0 ? isCountedBrick(code) : code == cell::kDiamondBrick;
    if (!misfit)
        return value;
    Log::info(std::to_string(code));
    // The range test relies on the row, column and cross codes being neighbours in number. A row
    // brick of value 0 gets 10; a code outside the range gets 0.
    return code >= cell::kRowBrick && code <= cell::kCrossBrick ? kChainBrickValue : 0;
}

} // namespace

void LevelExtracTool_EndlessBall::CombineResourceLevelTxt() {
    kSource.forEachFile([](const TextTable& file, int) {
        // Counts the lines for which empty() is false. The count is signed, so a file with no
        // filled line gives the bound -1 and no row is taken.
        const auto filled = std::ranges::count(file.endedLines(), false, &TableLine::empty);
        Log::info(fmt::format("totalRows = {}", filled - 1));
        std::vector<std::string> rows;
        for (const TableLine& line : file.lines()) {
            // With 8 filled lines and no blank ones, indexes 0 to 6 are taken and the last line is
            // left out.
            if (line.index < filled - 1 && !line.empty())
                rows.push_back(line.text);
        }
        // One line is appended per source file, which makes the line index the level index from
        // here on.
        kFolder.append("CombineLevel", joinRows(rows));
    });
}

void LevelExtracTool_EndlessBall::SpiltTypeValue() {
    const TextTable levels = kFolder.load("CombineLevel");
    Log::info(fmt::format("mLevelNums.Length = {}", levels.pieceCount()));
    for (const TableLine& line : levels.lines()) {
        const std::vector<std::string> cells = line.parts();
        if (cells.size() % kSourceColumns != 0)
            stepReport().warn(fmt::format("mlevel = = = = {}", line.index));
        std::vector<std::string> types;
        std::vector<std::string> values;
        for (const std::string& cell : cells) {
            // The size test protects the reads of cell[1]. "z3" becomes the type "z" and the value
            // 18.
            if (cell.size() < 2 || cell[1] < '0' || cell[1] > '9')
                line.fail("a type symbol and a value digit", fmt::format("\"{}\"", cell));
            types.push_back(cell.substr(0, 1));
            values.push_back(std::to_string((cell[1] - '0') * kValuePerDigit));
        }
        // Types and values are cut and reversed in the same way, so a value stays at the row and
        // column of its type.
        kFolder.append("LevelType_ReverseOriginal", reversedRows(cutIntoRows(types, kSourceColumns)));
        kFolder.append("LevelValue_ReverseOriginal", reversedRows(cutIntoRows(values, kSourceColumns)));
    }
}

void LevelExtracTool_EndlessBall::ChangeToTenRowNineColumn() {
    const TextTable types = kFolder.load("LevelType_ReverseOriginal");
    const TextTable values = kFolder.load("LevelValue_ReverseOriginal");
    for (const TableLine& line : types.lines()) {
        // The value line is converted before either table is written. If it fails, neither table
        // gets a line for this level and the two stay paired.
        const std::string valueLine = tenRowsNineColumns(values.at(line.index));
        kFolder.append("LevelType_TenRowNineColumn", tenRowsNineColumns(line));
        kFolder.append("LevelValue_TenRowNineColumn", valueLine);
    }
}

void LevelExtracTool_EndlessBall::ReplaceTypeFormat() {
    const TextTable types = kFolder.load("LevelType_TenRowNineColumn");
    for (const TableLine& line : types.lines()) {
        TextGrid grid = line.textGrid();
        checkHeight(line, grid.size());
        for (auto& row : grid)
            std::ranges::transform(row, row.begin(), mappedSymbol);
        kFolder.append(kFormatted[kTypeTable], gridText(grid));
    }
}

void LevelExtracTool_EndlessBall::ReplaceValueFormat() {
    // Needs the output of ReplaceTypeFormat, because fixedValue and countBricks compare cell
    // codes, not symbols.
    const TextTable types = kFolder.load(kFormatted[kTypeTable]);
    const TextTable values = kFolder.load("LevelValue_TenRowNineColumn");
    for (const TableLine& line : types.lines()) {
        const IntGrid codes = line.intGrid();
        checkHeight(line, codes.size());
        // The transform below has no bound on the value side, so it counts on this grid having a
        // cell for each code.
        IntGrid fixed = values.at(line.index).intGridCovering(codes);
        for (std::size_t row = 0; row < codes.size(); ++row)
            std::transform(codes[row].begin(), codes[row].end(), fixed[row].begin(), fixed[row].begin(),
                           fixedValue);
        const int bricks = countBricks(codes);
        kFolder.append(kFormatted[kValueTable], gridText(fixed));
        kFolder.append(kFormatted[kConfigTable],
                       fmt::format("{},{},{},{}", line.index, kOneShotBalls, bricks, oneShotScore(bricks)));
    }
}

void LevelExtracTool_EndlessBall::WriteFormLevelIdChoosen() {
    const TextTable list = kFolder.load("LevelIDChoose");
    // LevelIDChoose has to be in the folder beforehand; none of the steps here writes it.
    kFolder.appendChosen({"Leveltype_53", "LevelValue_53", "LevelConfig_53"}, kFolder.load(kFormatted), list,
                         "index = ");
}

void LevelExtracTool_EndlessBall::IntegrationHundredLevel() {
    constexpr TableFolder kMixing{"LevelCombine"};
    constexpr TableSetNames kHundred{"Leveltype_100", "LevelValue_100", "LevelConfig_100"};
    constexpr int kSmallSize = 17;
    constexpr int kMiddleSize = 30;
    constexpr int kLateRun = 3;
    const TableSet small = kMixing.load(TableSetNames{"LevelType_17", "LevelValue_17", "LevelConfig_17"});
    const TableSet middle = kMixing.load(TableSetNames{"LevelType_30", "LevelValue_30", "LevelConfig_30"});
    const TableSet large = kMixing.load(TableSetNames{"LevelType_53", "LevelValue_53", "LevelConfig_53"});
    Log::info(fmt::format("{}---{}----{}", small[kTypeTable].pieceCount(), middle[kTypeTable].pieceCount(),
                          large[kConfigTable].pieceCount()));

    // Once the small set is used up, the large one fills in with three levels a round.
    int next = 0;
    // With 17, 30 and 53 levels, the first 17 rounds add small, large and middle, 51 levels in
    // all. The 36 large levels left go three a round into the next 12 rounds, so the last round
    // adds only a middle one. The total is 17 + 30 + 53 = 100.
    for (int round = 0; round < kMiddleSize; ++round) {
        if (round < kSmallSize) {
            kMixing.appendLevel(kHundred, small, round);
            kMixing.appendLevel(kHundred, large, next++);
        } else {
            // The counter next runs on from the first branch, so no large level is taken twice.
            // The size test is needed as 13 rounds could take 39 levels.
            for (int taken = 0; taken < kLateRun && next < large[kConfigTable].size(); ++taken)
                kMixing.appendLevel(kHundred, large, next++);
        }
        kMixing.appendLevel(kHundred, middle, round);
    }
}

void LevelExtracTool_EndlessBall::RecordLevelId(int id) {
    TableFolder{"Level"}.append("LevelChoose", std::to_string(id));
}

} // namespace tavorin
