/*
 * Runs the combine steps on small hand-made tables and checks the text files and the database they
 * leave behind. The long test goes the whole way: tables are written into a project folder, the
 * steps pick, join and mirror them, the result is written to levels.db, and a level read back from
 * there is played to its end. The steps hand their results on through files, so their order
 * matters. Shorter tests check the score and mirror functions alone, and what a failed write
 * leaves behind.
 */
#include "app/GameScene.h"
#include "core/levels/DataLevelManager.h"
#include "tools/ToolsProject.h"
#include "tools/levels/players/Match.h"
#include "tools/tables/GoalScore.h"
#include "tools/tables/Grids.h"

namespace tavorin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<DataLevel> storedLevels(const ToolsProject& project) {
    const HeadlessEngine engine;
    // The engine has to be alive while the manager works. The returned vector is filled before the
    // engine is destroyed at the end of this function.
    DataLevelManager::Instance().Init(
        std::make_shared<platform::Database>(project.path() / "levels.db", platform::Database::Access::Read));
    return DataLevelManager::Instance().GetAllLevelData();
}

TEST(GoalScore, FollowsTheBrickCountAndTheLevel) {
    // Neighbouring cases straddle the steps: 50 bricks give 3360 in level 19 but 3780 in level 20,
    // and 25 bricks give 1500 in level 100 but 1125 in level 101.
    const int cases[][3]{{30, 5, 900},   {30, 50, 1800}, {30, 150, 1350}, {60, 150, 3465}, {50, 19, 3360},
                         {50, 20, 3780}, {24, 20, 600},  {25, 100, 1500}, {25, 101, 1125}, {41, 150, 1890}};
    for (const auto& [bricks, level, score] : cases)
        EXPECT_EQ(layoutScore(bricks, level), score) << bricks << " bricks in level " << level;
    // Layouts of 11, 7 and 2 rows hold 33, 21 and 6 counted bricks.
    EXPECT_EQ(goalScore(IntGrid(20, {1, -4, 18, 2, 19, 0}), 0), 900 + 600 + 150);
}

TEST(Grids, AMirrorSwapsEveryTriangleLeftForRightAndLeavesOtherCodesAlone) {
    const std::pair<int, int> cases[]{
        {cell::kLowerLeft, cell::kLowerRight}, {cell::kLowerRight, cell::kLowerLeft},
        {cell::kUpperLeft, cell::kUpperRight}, {cell::kUpperRight, cell::kUpperLeft},
        {cell::kEmpty, cell::kEmpty},          {cell::kBrick, cell::kBrick},
    };
    for (const auto& [code, mirrored] : cases)
        EXPECT_EQ(mirroredCode(code), mirrored) << "code " << code;
}

TEST(CombineTool, ItsTablesReachADatabaseFromWhichTheGamePlays) {
    const ToolsProject project;
    const std::string gap = times(11, "0", ";") + ',';
    // Writes a type, a value and a colour table with one line for each mark. The mark stands in
    // the first cell of the value row, so a level can be recognised after it has been picked and
    // moved.
    const auto writeSet = [&](const Lines& names, const std::vector<int>& marks) {
        Lines tables(3);
        for (const int mark : marks) {
            tables[0] += gap + "-4;1;1;1;0;0;0;0;0;2;-3,\n";
            tables[1] += gap + fmt::format("{};1;1;1;0;0;0;0;0;0;1,\n", mark);
            tables[2] += gap + "FF0000;0;0;0;0;0;0;0;0;0;00FF00,\n";
        }
        for (std::size_t table = 0; table < names.size(); ++table)
            project.write("Map_Combine/" + names[table] + ".txt", tables[table]);
    };
    std::vector<int> marks;
    for (int index = 0; index <= 100; ++index)
        marks.push_back(index + 1);
    writeSet({"PXM_LevelType_Mapping_40", "PXM_LevelValue_Mapping_40", "PXM_LevelColorHex_Mapping_40"},
             marks);
    writeSet({"Cartoon_LevelType_Choice100lvs", "Cartoon_LevelValue_Choice100lvs",
              "Cartoon_LevelColorhex_Choice_100lvs"},
             {500});
    project.write("Map_Combine/PXM_LevelID_Choice_40.txt", "0\n2\n4\n6\n");
    // Five lines and 95 blank ones put the final 0 at index 100, the line whose mark is 101.
    project.write("Map_Combine/PXM_ColorLevelID.txt", "0\n0\n1\n0\n0\n" + times(95, "\n") + "0\n");
    project.write("Map_Combine/Combine_LevelConfig_Choice_1500.csv", times(6, "9,40,150,0,7\n"));

    project.runSteps("combine",
                     {"extract-choice-level", "combine-24-and-26", "combine-100-levels", "reverse-level",
                      "reverse-value-and-color", "get-level-max-value", "get-goal-score"});
    EXPECT_EQ(project.run("combine write-pxm-into-sql").out, "Wrote 6 levels to levels.db\n");

    // The marks show where each level came from: 500 is the Cartoon set's line, and the others are
    // a PXM index plus one, so 5 is index 4.
    EXPECT_THAT(project.lines("Map_Combine/Combine_LevelMaxValue_Choice_1500lvs.txt"),
                ElementsAre("1", "5", "500", "3", "7", "101"));
    EXPECT_EQ(project.lines("Map_Combine/Combine_LevelGoalScore_Choice_1500lvs.txt"), Lines(6, "150"));
    const std::vector<DataLevel> levels = storedLevels(project);
    ASSERT_EQ(levels.size(), 6U);
    // The row is turned end for end and its triangles are swapped as well: -3 at the right end
    // arrives at the left as -2, and -4 arrives at the right as -1. Values and colours only change
    // places, so mark 5 ends up last.
    EXPECT_EQ(levels[1].brick_type, gap + "-2;2;0;0;0;0;0;1;1;1;-1,");
    EXPECT_EQ(levels[1].brick_value, gap + "1;0;0;0;0;0;0;1;1;1;5,");
    EXPECT_EQ(levels[1].brick_colorhex, gap + "00FF00;0;0;0;0;0;0;0;0;0;FF0000,");

    const Arena arena(buildGameScene);
    Match match(arena, levels[0]);
    for (float degrees = 11; !match.over(); degrees += 4)
        match.shoot(degrees);
    EXPECT_GT(match.stars(), 0);
}

TEST(CombineTool, DecreasesHighValuesFromTheFourteenthLine) {
    const ToolsProject project;
    // The thirteen lines of 99 do not reach the output. On the fourteenth, 50 stays as it is,
    // while 51 and 200 each lose 10.
    project.write("Map_Combine/LevelValue_Choice40.txt", times(13, "99\n") + "50;51,0;200\n");
    project.runSteps("combine", {"decrease-value"});
    EXPECT_EQ(project.read("Map_Combine/LevelValue_Choice40_DecreaseValue.txt"), "50;41,0;190\n");
}

TEST(CombineTool, AFailedWriteIsAnError) {
    const ToolsProject project;
    // A folder in the place of the output file makes opening it for writing fail.
    std::filesystem::create_directories(project.file("Level/LevelChoose.txt"));
    const ToolResult result = project.run("--verbose letters record-level-id 3");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, testing::AllOf(HasSubstr("cannot write"), Not(HasSubstr("Write Success!!!"))));
}

TEST(CombineTool, AFailedInsertIsAnErrorAndChangesNoRow) {
    const ToolsProject project;
    for (const std::string table : {"Config", "Type", "Value"})
        project.write("Map_Combine/Level" + table + "_Mapping15column.txt", times(2, "0,5,30,0,3\n"));
    project.runSteps("combine", {"write-15-column-into-sql"});
    // The first run stored two rows, and the trigger now refuses the second of them. ABORT undoes
    // just the failing statement in SQLite, so row 0 keeps its ball count of 5 instead of 99 only
    // if the whole write is rolled back.
    platform::Database(project.path() / "levels.db", platform::Database::Access::Create)
        .execute("CREATE TRIGGER refuse BEFORE INSERT ON DataLevel WHEN NEW.level_id = 1 "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    project.write("Map_Combine/LevelConfig_Mapping15column.txt", times(2, "0,99,30,0,3\n"));

    EXPECT_EQ(project.run("combine write-15-column-into-sql").status, 1);
    EXPECT_EQ(storedLevels(project).at(0).ball_count, 5);
}

} // namespace
} // namespace tavorin::test
