/*
 * Follows level data from text to storage: grid texts are parsed, level and achievement rows go
 * through a database, and a table resource is imported. The database test uses an in-memory
 * database and the import test an asset given to its TestEngine, so neither needs a file of the
 * project.
 */
#include "core/levels/DataCsvReader.h"
#include "core/levels/DataLevelManager.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace tavorin::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(GridText, SkipsEmptyRowsButNotEmptyCells) {
    // The empty rows at the start, in the middle and at the end vanish, while a blank before a
    // number and a plus sign are accepted.
    EXPECT_EQ(parseIntGrid(",1;0;-4,,2; +2;2,"), (IntGrid{{1, 0, -4}, {2, 2, 2}}));
    EXPECT_EQ(parseTextGrid("FF0000;"), (TextGrid{{"FF0000", ""}}));
    EXPECT_TRUE(parseIntGrid("").empty());
    // An empty cell, kept in a text grid, is an error in an integer grid. So are trailing letters,
    // fractions, doubled signs and numbers too large for an int.
    for (const char* text : {"1;", "1x", "1.5", "+-1", "99999999999"})
        EXPECT_THROW(parseIntGrid(text), FormatError) << text;
}

TEST(LevelDatabase, RowsComeBackInOrderAndAnIdIsReplaced) {
    TestEngine game;
    auto& levels = DataLevelManager::Instance();
    levels.Init(std::make_shared<platform::Database>(platform::Database::kInMemory,
                                                     platform::Database::Access::Create));
    levels.InsertLevelData(7, 0, 1, 2, 3, "old", "", "");
    levels.InsertLevelData(2, 1, 9, 30, 600, "1;0", "9;0", "FF0000;0");
    // Replaces the first row of id 7. The quote in the text would end a literal if it were pasted
    // into the statement; coming back unchanged shows that it is stored as a plain value.
    levels.InsertLevelData(7, 0, 1, 2, 3, "'); DROP TABLE DataLevel; --", "", "");
    EXPECT_THAT(levels.GetAllLevelData(),
                ElementsAre(FieldsAre(2, 1, 9, 30, 600, "1;0", "9;0", "FF0000;0"),
                            FieldsAre(7, 0, 1, 2, 3, "'); DROP TABLE DataLevel; --", "", "")));
    levels.InsertLevelAchievementData(2, 100, 1);
    // The second call changes the row in place, so one row with the new score and stars is left.
    levels.UpdateLevelAchievementData(2, 400, 2);
    EXPECT_THAT(levels.GetAllLevelAchievementData(), ElementsAre(FieldsAre(2, 400, 2)));
}

TEST(LevelTables, AnImportRecordsEachNameOnce) {
    // Mixes both line endings with a blank line and an empty cell: the blank line is dropped, the
    // cell is kept.
    TestEngine game({.assets = {{"Level/Numbers.csv", "1,,2\r\n\r\n3\n"}}});
    const DataCsvReader& reader = DataCsvReader::Instance();
    EXPECT_EQ(reader.ReadResourceLevelConfigCsv("Numbers"), (TextGrid{{"1", "", "2"}, {"3"}}));
    reader.ReadResourceLevelCsv("Numbers");
    EXPECT_THROW(reader.CheckInsertTable(), std::runtime_error);
    // The name was read twice and then checked, yet it stands in the saved list once.
    EXPECT_EQ(game.saved("InsertedCsvName"), R"(["Numbers"])");
}

} // namespace
} // namespace tavorin::test
