/*
 * Splits each source file into types and values, then rewrites both in place, cell by cell, with
 * one of two code maps. CombineResourceLevelTxt has to run before either replace step, because
 * they load the origin tables it appends. All of these write through the member append into
 * mOutputPathName, which onWake sets. The other steps work on the Map_Plexomar_40 and
 * Map_Plexomar_42 folders: one lists levels by a config flag, and the checks load tables only to
 * have them parsed.
 */
#include "tools/converters/Plexomar.h"

#include "core/stores/Saturating.h"
#include "engine/services/Log.h"
#include "tools/converters/CodeMap.h"
#include "tools/converters/SourceSet.h"
#include "tools/project/ProgressLine.h"
#include "tools/project/StepReport.h"
#include "tools/tables/DatabaseWriter.h"
#include "tools/tables/TableFolder.h"
#include "tools/tables/WriteCSV.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {
namespace {

constexpr int kSourceFiles = 1500;
constexpr TableFolder kOriginFolder{"Map_Plexomar"};
constexpr TableFolder kFolder40{"Map_Plexomar_40"};
constexpr TableFolder kFolder42{"Map_Plexomar_42"};

// Positions in a config line, counted from 0.
constexpr std::size_t kListedField = 1;
constexpr std::size_t kColorfulField = 3;

// A source code, not a cell code: its brick becomes a plain one, and the doubled value keeps the
// difference.
constexpr int kDoubleBrick = 2;
/// Known to the set, but with no counterpart in the game.
constexpr std::array kUnsupportedCodes{10, 14, 15};

// A rule with three entries covers a range with both ends included: {11, 13, cell::kBrick} takes
// 11, 12 and 13. Code 25 is in no rule and not in kUnsupportedCodes, so it is reported as
// unlisted.
constexpr auto kCodes = std::to_array<CodeRule>({
    {0, cell::kEmpty},          {1, 2, cell::kBrick},        {3, cell::kLowerLeft},
    {4, cell::kLowerRight},     {5, cell::kUpperRight},      {6, cell::kUpperLeft},
    {7, cell::kRowLaser},       {8, cell::kColumnLaser},     {9, cell::kRowBrick},
    {11, 13, cell::kBrick},     {16, 17, cell::kBrick},      {18, cell::kColumnBrick},
    {19, cell::kCrossBrick},    {20, cell::kEmpty},          {21, 22, cell::kAddBall},
    {23, cell::kCrossLaser},    {24, cell::kShuffle},        {26, cell::kEmpty},
    {27, cell::kShield},        {28, cell::kSplit},          {29, cell::kBombBrick},
    {30, cell::kColumnBrick},   {31, cell::kCrossLaser},     {32, 38, cell::kBrick},
    {40, 44, cell::kLowerLeft}, {47, 51, cell::kLowerRight}, {54, 58, cell::kUpperRight},
    {61, 65, cell::kUpperLeft},
});

/// From a source code to its colour index.
constexpr auto kColors = std::to_array<CodeRule>({
    {32, 3},
    {33, 2},
    {40, 2},
    {47, 2},
    {54, 2},
    {61, 2},
    {34, 12},
    {35, 11},
    {42, 11},
    {50, 11},
    {57, 11},
    {63, 11},
    {36, 5},
    {37, 6},
    {44, 6},
    {51, 6},
    {58, 6},
    {65, 6},
});

int colorValue(int source, int value) {
    const auto color = lookUpCode(kColors, source);
    // Rounds the value down to a multiple of kColorCycle and adds the colour index, so the old
    // remainder is lost. Source 34 gives that multiple plus 12. A code without a colour, such as
    // 11, keeps its value. The multiple cannot overflow, but adding the index could, hence
    // saturatingAdd.
    return color ? saturatingAdd(value / kColorCycle * kColorCycle, *color) : value;
}

std::string unlistedCodeLine(int code, int level) {
    return fmt::format("还有什么数字 = {} mlevel = {}", code, level);
}

void mapColorfulCell(int& code, int& value, int level) {
    // The value has to be worked out first, as it depends on the source code that the next lines
    // overwrite. Code 2 with value 30 gives 60.
    value = code == kDoubleBrick ? saturatingAdd(value, value) : colorValue(code, value);
    if (const auto mapped = lookUpCode(kCodes, code))
        code = *mapped;
    else if (std::ranges::count(kUnsupportedCodes, code) > 0)
        stepReport().warn(fmt::format("mlevel = {} index = {}", level, code));
    else
        stepReport().warn(unlistedCodeLine(code, level));
}

// Leaves the value alone; the parameter is there only to fit CellMap. An unlisted code is logged,
// not warned about, and also stays as it was.
void mapTarnelCell(int& code, int& /*value*/, int level) {
    if (const auto mapped = lookUpCode(kNumericCodes, code))
        code = *mapped;
    else
        Log::info(unlistedCodeLine(code, level));
}

struct LevelLines {
    std::string types;
    std::string values;
};

/// The rows in the file's own order; none when the file has no two parts.
std::optional<LevelLines> sourceRows(const TextTable& file, int number, std::size_t width) {
    const TextTable filled = file.withoutEmptyLines();
    if (filled.size() % 2 != 0)
        stepReport().warn(fmt::format("第几关出现奇数行 = {} validRows = {}", number, filled.size()));
    const std::vector<std::string> halves = split(joinedHalves(filled, filled.size()), '.');
    if (halves.size() < 2) {
        stepReport().warn(
            fmt::format("第几关分离type和value出现问题 = {} numbers.Length = {}", number, halves.size()));
        // The caller then writes nothing for this file, so later levels move up a line and a line
        // index need not follow the file number.
        return std::nullopt;
    }
    const std::vector<std::string> types = split(halves[0], ',');
    const std::vector<std::string> values = split(halves[1], ',');
    if (types.size() != values.size())
        stepReport().warn(
            fmt::format("第几关切割type和value出现问题 = {} typeNumbers.Length = {} valueNumbers.Length = {}",
                        number, types.size(), values.size()));

    LevelLines level;
    for (std::size_t position = 0; position < types.size(); ++position) {
        // An empty type takes its value with it, so both strings get the same cells. This must
        // come before the size test: types "1,2," with values "5,6" warn about 3 against 2, yet
        // still convert because the third type is empty.
        if (types[position].empty())
            continue;
        if (position >= values.size())
            filled.lines().back().fail("a value for every type", fmt::format("only {}", values.size()));
        // Both strings take their separator from the same position, which gives them the same
        // rows.
        level.types += types[position] + separatorAfter(position, width);
        level.values += values[position] + separatorAfter(position, width);
    }
    const std::size_t typeRows = split(level.types, ',').size();
    if (const std::size_t valueRows = split(level.values, ',').size(); typeRows != valueRows)
        stepReport().warn(fmt::format("第几关切割type和value出现问题(Reverse) = {} typeAfterNumbers.Length = "
                                      "{} valueAfterNumbers.Length = {}",
                                      number, typeRows, valueRows));
    return level;
}

void checkFields(const TextTable& config, std::size_t least) {
    const TextTable filled = config.withoutEmptyLines();
    for (const TableLine& line : filled.lines())
        line.fields(least);
}

} // namespace

void Tool_LevelPlexomar::onWake() {
    // Both paths are empty until this has run, and CombineResourceLevelTxt depends on both.
    mInputPathName = "Map_Plexomar/mapdata";
    mOutputPathName = "Assets/Resources/Map_Plexomar";
}

void Tool_LevelPlexomar::append(const std::string& name, const std::string& line) const {
    WriteCSV::Instance().WriteNewLine(mOutputPathName, name, line);
}

void Tool_LevelPlexomar::CombineResourceLevelTxt() {
    SourceSet{mInputPathName, kSourceFiles}.forEachFile([this](const TextTable& file, int number) {
        // Both tables get a line or neither does, which keeps them paired by index.
        if (const auto level = sourceRows(file, number, bricksPerRow)) {
            append("PXM_LevelType_Origin.txt", reversedRows(level->types));
            append("PXM_LevelValue_Origin.txt", reversedRows(level->values));
        }
    });
}

void Tool_LevelPlexomar::ReplaceLevelFormat() {
    replaceFormat(mapColorfulCell);
}

void Tool_LevelPlexomar::ReplaceTarnelLevelFormat() {
    replaceFormat(mapTarnelCell);
}

void Tool_LevelPlexomar::replaceFormat(CellMap map) {
    const TextTable typeTable = kOriginFolder.load("PXM_LevelType_Origin");
    const TextTable valueTable = kOriginFolder.load("PXM_LevelValue_Origin");
    Log::info(fmt::format("mLevelTypeNums.Length = {}", typeTable.pieceCount()));
    Log::info(fmt::format("mLevelvalueNums.Length = {}", valueTable.pieceCount()));
    ProgressLine progress("Mapping codes", typeTable.pieceCount());
    for (const TableLine& line : typeTable.pieces()) {
        // Comes before the test for an empty piece, since the total counts those pieces too.
        progress.advance();
        if (line.empty()) {
            Log::info(fmt::format("空的是 = {}", line.index));
            // Writes no line to either output, so the levels after an empty piece move up together
            // in both.
            continue;
        }
        IntGrid types = line.intGrid();
        // The inner loop reads values at each position of types, so it needs a grid that covers
        // them.
        IntGrid values = valueTable.at(line.index).intGridCovering(types);
        for (std::size_t row = 0; row < types.size(); ++row) {
            // Accepts any multiple of bricksPerRow, so a row of twice that width passes. A
            // bricksPerRow of 0 would divide by zero.
            if (types[row].size() % bricksPerRow != 0)
                stepReport().warn(
                    fmt::format("mlevel = {} elementsType.Length = {}", line.index, types[row].size()));
            for (std::size_t column = 0; column < types[row].size(); ++column)
                map(types[row][column], values[row][column], line.index);
        }
        append("PXM_LevelType_Mapping_42.txt", gridText(types));
        append("PXM_LevelValue_Mapping_42.txt", gridText(values));
    }
}

void Tool_LevelPlexomar::ExtractColorlevel() {
    const TableSet tables = kFolder40.load(
        TableSetNames{"PXM_LevelType_Mapping_42", "PXM_LevelValue_Mapping_42", "PXM_LevelConfig_Format_42"});
    const TextTable config = tables[kConfigTable].withoutEmptyLines();
    for (const TableLine& line : config.lines()) {
        if (const std::vector<int> fields = line.fields(kColorfulField + 1); fields[kColorfulField] == 1)
            kFolder42.append("PXM_LevelConfig_Color_42", std::to_string(fields[kListedField]));
    }
}

void Tool_LevelPlexomar::WriteIntoSQL() {
    const LevelTables tables{kFolder40.load("PXM_LevelConfig_Format_40"),
                             kFolder40.load("PXM_LevelType_Mapping_40"),
                             kFolder40.load("PXM_LevelValue_Mapping_40")};
    logTableSizes(tables);
    // With a minimum of 0 only the parsing of the fields is checked, not their number.
    checkFields(tables.config, 0);
}

void Tool_LevelPlexomar::WriteColorLevelInToSQL() {
    checkFields(kFolder40.load("PXM_LevelConfig_Format_40"), kColorfulField + 1);
}

void Tool_LevelPlexomar::GetlevelHighestValue() {
    const TextTable values = kFolder42.load("PXM_LevelValue_Format_42");
    // The grid is not kept; reading it shows that each value is an integer.
    for (const TableLine& line : values.lines())
        line.intGrid();
}

std::vector<std::string> Tool_LevelPlexomar::ReadResourceLevelCSV(const std::string& fileName) {
    return kFolder40.load(fileName).nonEmptyTexts();
}

TextGrid Tool_LevelPlexomar::ReadResourceLevelConfigCSV(const std::string& fileName) {
    return kFolder40.load(fileName).nonEmptyFields();
}

std::string Tool_LevelPlexomar::GetColorValue(const std::string& typeString, const std::string& valueString) {
    // Applies the colour only. The doubling for source code 2 is in mapColorfulCell, so "2" and
    // "30" give "30" here.
    return std::to_string(colorValue(parseInt(typeString), parseInt(valueString)));
}

} // namespace tavorin
