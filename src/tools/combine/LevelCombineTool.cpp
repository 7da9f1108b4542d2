/*
 * Builds the level set as a chain of steps over text tables in one folder. A set is picked,
 * interleaved and merged with two other sources into the whole set, which is then mirrored. The
 * highest values, the goal scores and the database rows are all taken from the mirrored tables, so
 * the two mirroring steps have to come first. Steps pass data on only through these tables, and
 * they append, so a repeated step adds its lines a second time. Rows are changed through
 * withRowsChanged(), and scores come from GetScore().
 */
#include "tools/combine/LevelCombineTool.h"

#include "core/levels/CellCode.h"
#include "engine/services/Log.h"
#include "tools/project/AuthoringProject.h"
#include "tools/project/ProgressLine.h"
#include "tools/tables/DatabaseWriter.h"
#include "tools/tables/GoalScore.h"
#include "tools/tables/Grids.h"
#include "tools/tables/TableFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {
namespace {

constexpr TableFolder kFolder{"Map_Combine"};

// The names in each set stand in the order types, values, colours, because kTypeTable, kValueTable
// and kColorTable pick them by position.
constexpr TableSetNames kMapping{"PXM_LevelType_Mapping_40", "PXM_LevelValue_Mapping_40",
                                 "PXM_LevelColorHex_Mapping_40"};
constexpr TableSetNames kChosen{"PXM_LevelType_Choice_26lvs", "PXM_LevelValue_Choice_26lvs",
                                "PXM_LevelColorHex_Choice_26lvs"};
constexpr TableSetNames kOpening{"Combine_LevelType_Choice_80lvs", "Combine_LevelValue_Choice_80lvs",
                                 "Combine_LevelColorHex_Choice_80lvs"};
constexpr TableSetNames kPictures{"Cartoon_LevelType_Choice100lvs", "Cartoon_LevelValue_Choice100lvs",
                                  "Cartoon_LevelColorhex_Choice_100lvs"};
constexpr TableSetNames kWhole{"Combine_LevelType_Choice_1500lvs", "Combine_LevelValue_Choice_1500lvs",
                               "Combine_LevelColorHex_Choice_1500lvs"};
constexpr TableSetNames kMirrored{"Combine_LevelType_Reverse_1500lvs", "Combine_LevelValue_Reverse_1500lvs",
                                  "Combine_LevelColorHex_Reverse_1500lvs"};
constexpr std::string_view kConfig = "Combine_LevelConfig_Choice_1500";

// The most flag lines that Combine100Levels() reads; further ones are left out.
constexpr int kWholeSetSize = 1500;
/// Up to here the plain levels come from the hand-picked opening set.
constexpr int kOpeningSize = 100;

using Cells = std::vector<std::string>;

/// Rewrites each non-empty row. A "," at the line's end stays.
template <class Change>
std::string withRowsChanged(const TableLine& line, Change change) {
    TextGrid grid = line.textGrid();
    for (Cells& row : grid)
        change(row);
    return gridText(grid) + (!grid.empty() && line.text.ends_with(',') ? "," : "");
}

// Reversing the cells moves a piece but leaves its code as it was, so types also go through
// mirroredCode(). Values only change places, and colours are not parsed, as they are no integers.
std::string mirroredLine(const TableLine& line, int table) {
    return withRowsChanged(line, [&](Cells& row) {
        // Only logs. A row of twice the board's width passes this test without a message and is
        // refused by the next one.
        if (row.size() % kBoardColumns != 0)
            Log::info(fmt::format("mlevel = {} elementsType.Length = {}", line.index, row.size()));
        if (row.size() != kBoardColumns)
            line.fail(fmt::format("a row of {} cells", kBoardColumns), std::to_string(row.size()));
        std::ranges::reverse(row);
        if (table == kColorTable)
            return;
        for (std::string& cell : row) {
            // Values are parsed too, although their number stays the same, so a cell that is no
            // integer is caught here.
            const int number = line.integer(cell);
            cell = std::to_string(table == kTypeTable ? mirroredCode(number) : number);
        }
    });
}

// Counts the bricks of each layout that brickLayouts() finds in the grid, then has GetScore() add
// up the layouts' scores. The first row of a layout is only logged.
int scoreOfTypes(const IntGrid& types, int level) {
    std::vector<int> counts;
    for (const auto& [firstRow, bricks] : brickLayouts(types)) {
        Log::info(fmt::format("formIndex = {}", firstRow));
        Log::info(fmt::format(" brickNum = {}", bricks));
        counts.push_back(bricks);
    }
    return LevelCombineTool::GetScore(counts, level);
}

// The database path comes from the project that onEngine() sets before it starts the work.
void writeIntoDatabase(const LevelTables& tables) {
    logTableSizes(tables);
    writeLevels(levelsFromTables(tables), authoringProject().database);
}

} // namespace

void LevelCombineTool::ExtractChoiceLevel() {
    const TextTable list = kFolder.load("PXM_LevelID_Choice_40");
    kFolder.appendChosen(kChosen, kFolder.load(kMapping), list);
}

void LevelCombineTool::Combine24And26() {
    const TableSet chosen = kFolder.load(kChosen);
    const auto& [types, values, colors] = chosen;
    Log::info(fmt::format("linesType.Length = {}linesvalue.Length = {}linesColorHex.Length = {}",
                          types.pieceCount(), values.pieceCount(), colors.pieceCount()));
    // With 50 pieces half is 25, and the levels are appended as 0, 25, 1, 26 and so on up to 24,
    // 49.
    const int half = types.pieceCount() / 2;
    for (int index = 0; index < half; ++index) {
        if (types.at(index).empty())
            continue;
        kFolder.appendLevel(kOpening, chosen, index);
        // The halves are reckoned from pieceCount(), so the second index is checked against size()
        // before it is used.
        if (index + half < types.size())
            kFolder.appendLevel(kOpening, chosen, index + half);
    }
}

// Each source keeps its own cursor, which moves only when that source is picked. Flags of 0, 1, 0
// at the start take opening level 0, picture level 0 and opening level 1. An empty flag line moves
// no cursor and appends nothing.
void LevelCombineTool::Combine100Levels() {
    struct Source {
        // Appears only in the log line; it does not limit how many levels are taken.
        int kind;
        TableSet tables;
        int next = 0;
    };
    const TextTable flags = kFolder.load("PXM_ColorLevelID");
    Source opening{80, kFolder.load(kOpening)};
    Source pictures{100, kFolder.load(kPictures)};
    // The cursor starts at 100, so the first plain flag at index 100 or later takes mapping level
    // 100, however many plain levels came before it.
    Source mapping{1500, kFolder.load(kMapping), kOpeningSize};

    const auto lines = flags.lines().first(std::min(flags.size(), kWholeSetSize));
    ProgressLine progress("Combining levels", static_cast<int>(lines.size()));
    for (const TableLine& line : lines) {
        progress.advance();
        if (line.empty())
            continue;
        const int colorful = line.integer(line.text);
        // A flag other than 0 means a picture, wherever it stands. For plain levels the flag's
        // index, not the number taken so far, decides between the opening set and the mapping set.
        Source& source = colorful != 0 ? pictures : line.index < kOpeningSize ? opening : mapping;
        // Taken before the cursor moves on, so the log line below already shows the picked source
        // one further.
        const int taken = source.next++;
        Log::info(fmt::format("第几关 i = {}colorful = {} kind = {}  ------  {}  ---- {} --- {}", line.index,
                              colorful, source.kind, opening.next, pictures.next, mapping.next));
        kFolder.appendLevel(kWhole, source.tables, taken);
    }
}

// Empty lines are logged and dropped. ReverseValueAndColor() drops them as well, which keeps the
// mirrored tables in step line by line.
void LevelCombineTool::ReverseLevel() {
    const TextTable types = kFolder.load(kWhole[kTypeTable]);
    Log::info(fmt::format("linesType_1500.Length = {}", types.pieceCount()));
    for (const TableLine& line : types.pieces()) {
        if (line.empty())
            Log::info(fmt::format("空的是 = {}", line.index));
        else
            kFolder.append(kMirrored[kTypeTable], mirroredLine(line, kTypeTable));
    }
}

void LevelCombineTool::ReverseValueAndColor() {
    const TextTable values = kFolder.load(kWhole[kValueTable]).withoutEmptyLines();
    const TextTable colors = kFolder.load(kWhole[kColorTable]).withoutEmptyLines();
    for (int index = 0; index < std::max(values.size(), colors.size()); ++index) {
        // Both lines are mirrored before either is appended, so a bad row in one does not leave
        // the other table a line longer.
        const std::string valueLine = mirroredLine(values.at(index), kValueTable);
        const std::string colorLine = mirroredLine(colors.at(index), kColorTable);
        kFolder.append(kMirrored[kValueTable], valueLine);
        kFolder.append(kMirrored[kColorTable], colorLine);
    }
}

void LevelCombineTool::GetLevelMaxValue() {
    const TextTable values = kFolder.load(kMirrored[kValueTable]).withoutEmptyLines();
    for (const TableLine& line : values.lines()) {
        const int highest = maxBrickValue(line.intGrid());
        Log::info(fmt::format("第几关 = {}MAX_VAlUE = {}", line.index, highest));
        kFolder.append("Combine_LevelMaxValue_Choice_1500lvs", std::to_string(highest));
    }
}

// The configuration's fields are not read here: its lines only say which levels to score. The
// index picks the type line and is also passed on as the level, on which layoutScore() depends.
void LevelCombineTool::GetGoalScore() {
    const TextTable config = kFolder.load(kConfig).withoutEmptyLines();
    const TextTable types = kFolder.load(kMirrored[kTypeTable]);
    for (const TableLine& line : config.lines()) {
        const int score = scoreOfTypes(types.at(line.index).intGrid(), line.index);
        kFolder.append("Combine_LevelGoalScore_Choice_1500lvs", std::to_string(score));
    }
}

void LevelCombineTool::WritePXMIntoSQL() {
    writeIntoDatabase({kFolder.load(kConfig), kFolder.load(kMirrored[kTypeTable]),
                       kFolder.load(kMirrored[kValueTable]), kFolder.load(kMirrored[kColorTable])});
}

// Names no colour table, so that member of LevelTables keeps its default.
void LevelCombineTool::Write15ColumnIntoSQL() {
    writeIntoDatabase({kFolder.load("LevelConfig_Mapping15column"), kFolder.load("LevelType_Mapping15column"),
                       kFolder.load("LevelValue_Mapping15column")});
}

void LevelCombineTool::DecreaseValue() {
    constexpr int kFirstLine = 13;
    constexpr int kHighestKept = 50;
    constexpr int kDecrease = 10;
    const TextTable values = kFolder.load("LevelValue_Choice40").withoutEmptyLines();
    for (const TableLine& line : values.lines()) {
        if (line.index < kFirstLine)
            continue;
        Log::info(fmt::format("numbersValue.length = {}", line.parts().size()));
        kFolder.append("LevelValue_Choice40_DecreaseValue", withRowsChanged(line, [&](Cells& row) {
                           for (std::string& cell : row) {
                               // 50 stays 50, while 51 becomes 41 and 60 becomes 50. Cells that
                               // are not lowered keep their text as it was.
                               if (const int value = line.integer(cell); value > kHighestKept)
                                   cell = std::to_string(value - kDecrease);
                           }
                       }));
    }
}

std::vector<std::string> LevelCombineTool::ReadResourceLevelCSV(const std::string& fileName) {
    return kFolder.load(fileName).nonEmptyTexts();
}

TextGrid LevelCombineTool::ReadResourceLevelConfigCSV(const std::string& fileName) {
    return kFolder.load(fileName).nonEmptyFields();
}

int LevelCombineTool::GetLayOutBrickNumbers(const std::string& lines, int level) {
    return scoreOfTypes(parseIntGrid(lines), level);
}

// Adds up layoutScore() over the layouts; an empty list scores 0.
int LevelCombineTool::GetScore(const std::vector<int>& brickNumberperLayoutList, int level) {
    int score = 0;
    for (const int bricks : brickNumberperLayoutList) {
        Log::info(fmt::format("brickNumberPerLayoutList [i] = {}", bricks));
        score += layoutScore(bricks, level);
    }
    return score;
}

} // namespace tavorin
