/*
 * Feeds made-up level files in several source formats through the letters, qrv, numeric and
 * plexomar converters and compares the tables they write. A test fills a fresh project folder,
 * runs the steps in the order in which they read each other's output, then checks whole lines of
 * the result. In these tables a comma parts rows and a semicolon parts cells, and the rows come
 * out in the reverse of the source order. The last test gives single steps bad input and checks
 * the error message.
 */
#include "tools/ToolsProject.h"

namespace tavorin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kEmptyRow = "0;0;0;0;0;0;0;0;0";

// Builds a source file with CRLF line ends: three heading lines and the types, closed by a full
// stop, then three more heading lines and the values.
std::string twoPartFile(const std::string& types, const std::string& values) {
    return "h\r\nh\r\nh\r\n" + types + ".\r\nh\r\nh\r\nh\r\n" + values + "\r\n";
}

TEST(Converters, TheLetterSetBecomesTenRowsOfNine) {
    const ToolsProject project;
    const std::string blank = times(10, "00", ",") + '\n';
    const std::string dropped = times(10, "19", ",") + '\n';
    // Ten cells, each a type symbol followed by a value digit. The fifth, 19, is missing from the
    // nine columns of the result. Elsewhere b3 becomes type 2 with value 18, which is 3 times 6,
    // while z0 gets the value 10 and 92 gets 0.
    const std::string drawn = "b3,80,z0,92,19,21,V2,n0,00,51\n";
    // Six, seven and eight rows, each with a closing line that is no row.
    const Lines files{drawn + times(5, blank), drawn + times(2, blank) + dropped + times(3, blank),
                      dropped + drawn + times(5, blank) + dropped};
    for (int number = 1; number <= 100; ++number)
        project.write(fmt::format("Level_EndlessBall/{:05}.csv", number), files[number % 3] + "end\n");
    project.write("Level_EndlessBall/LevelIDChoose.txt", "7\n\n99\n");

    project.runSteps("letters",
                     {"combine-resource-level-txt", "spilt-type-value", "change-to-ten-row-nine-column",
                      "replace-type-format", "replace-value-format", "write-form-level-id-choosen"});

    // The drawn row is the topmost with content in the source and the last in the table, below
    // nine empty rows.
    const std::string below = times(9, kEmptyRow + ',');
    EXPECT_EQ(project.lines("Level_EndlessBall/LevelType_Format.txt"),
              Lines(100, below + "2;15;16;19;-3;1;5;0;-1"));
    EXPECT_EQ(project.lines("Level_EndlessBall/LevelValue_Format.txt"),
              Lines(100, below + "18;0;10;0;6;12;0;0;6"));
    // The blank line between 7 and 99 in the list of chosen ids gives no line here.
    EXPECT_THAT(project.lines("Level_EndlessBall/LevelConfig_53.txt"),
                ElementsAre("7,100,5,150", "99,100,5,150"));
}

TEST(Converters, ThreeSetsInterleaveIntoExactlyAHundred) {
    const ToolsProject project;
    // The sizes add up to 100, and each line carries its set and index, so the merged file shows
    // which line went where.
    for (const auto& [set, size] : {std::pair{'A', 17}, {'B', 30}, {'C', 53}}) {
        std::string lines;
        for (int index = 0; index < size; ++index)
            lines += fmt::format("{}{}\n", set, index);
        for (const char* table : {"Type", "Value", "Config"})
            project.write(fmt::format("LevelCombine/Level{}_{}.txt", table, size), lines);
    }
    project.runSteps("letters", {"integration-hundred-level"});

    const Lines all = project.lines("LevelCombine/Leveltype_100.txt");
    ASSERT_EQ(all.size(), 100U);
    // While A lasts, a round takes one line from each set, so round 16 starts at 16 * 3 = 48.
    // After A16, the last of its 17 lines, three lines of C go with one of B.
    EXPECT_THAT(Lines(&all[48], &all[55]), ElementsAre("A16", "C16", "B16", "C17", "C18", "C19", "B17"));
    // From index 51 on, C17 to C52 make twelve groups of three, each followed by a line of B. That
    // fills 51 + 12 * 4 = 99 places and leaves B29 for the last one.
    EXPECT_THAT(Lines(all.end() - 3, all.end()), ElementsAre("C52", "B28", "B29"));
}

TEST(Converters, TheQrvSetGetsOneShotScores) {
    const ToolsProject project;
    for (int number = 1; number <= 30; ++number)
        project.write(
            fmt::format("LevelCombine/mapdata100ball_{}.txt", number),
            twoPartFile("1,2,3,4,5,6,7,8,9,10,18,19,20,21,24,0,0,33", times(9, "5,") + times(9, "7", ",")));
    project.write("Level/LevelBrickType111.csv", "1;15;11,-4;2;0\n");

    project.runSteps("qrv", {"combine-resource-level-txt", "split-resource-qrv-level-txt",
                             "spilt-qrv-level-type-to-row-level", "spilt-qrv-level-value-to-row-level",
                             "reverse-level-type-add-empty-row", "reverse-level-value-add-empty-row",
                             "replace-fuck-qrv-reverse-leve-to-us", "creat-level-config"});

    // The second source row comes first, after the added empty row: 10 becomes 15, 18 becomes 8
    // and 33 stays 33. In the other row 1 and 2 both become 1, and 3 to 6 become -1, -4, -3 and
    // -2.
    EXPECT_EQ(project.lines("LevelCombine/QRVLevelType_Mapped.txt"),
              Lines(30, kEmptyRow + ",15;8;9;10;2;7;0;0;33,1;1;-1;-4;-3;-2;16;17;18"));
    EXPECT_EQ(project.lines("LevelCombine/FUCKQRVREverseLevelValue.txt"),
              Lines(30, kEmptyRow + ",7;7;7;7;7;7;7;7;7,5;5;5;5;5;5;5;5;5"));
    const Lines config = project.lines("LevelCombine/LevelConfig_OneShot.txt");
    // Thirty map files and the single line of LevelBrickType111.csv give 31 lines. The numbering
    // starts again at 0 for that extra line.
    ASSERT_EQ(config.size(), 31U);
    EXPECT_EQ(config[7], "7,100,550");
    EXPECT_EQ(config[30], "0,100,60");
}

TEST(Converters, TheNumericSetGivesOneLevelForEachFile) {
    const ToolsProject project;
    for (int number = 1; number <= 3000; ++number)
        project.write(fmt::format("Level/mapdata{}.txt", number),
                      "1,2,3,4,5,6,7,8,9,\n10,18,19,20,21,24,0,0,15,\n" + times(9, "5,") +
                          times(9, "7", ",") + '\n');

    project.runSteps("numeric", {"combine-resource-level-txt", "split-resource-fuck-you-level-txt",
                                 "reverse-resource-fuck-you-level-txt",
                                 "replace-resource-reverse-fuck-you-level-txt", "add-level-id"});

    // The numeric set has its own code map: 7, 8 and 9 become 11, 12 and 13 here, where the qrv
    // steps give 16, 17 and 18.
    EXPECT_EQ(project.lines("Level/ReplaceReverseFuckYouLevelType.txt"),
              Lines(3000, kEmptyRow + ",14;8;9;10;2;7;0;0;15,1;1;-1;-4;-3;-2;11;12;13"));
    EXPECT_EQ(project.lines("Level/ReplaceReverseFuckYouLevelValue.txt"),
              Lines(3000, kEmptyRow + ",7;7;7;7;7;7;7;7;7,5;5;5;5;5;5;5;5;5"));
    const Lines config = project.lines("Level/ReplaceReverseFuckYouLevelConfig.txt");
    ASSERT_EQ(config.size(), 3000U);
    // The samples stand at the steps of the second field. It goes from 50 to 60 at the hundredth
    // level, is 290 at level 2499, which is 50 + 24 * 10, and is 300 at level 3000, where the same
    // sum would give 350.
    EXPECT_THAT((Lines{config[98], config[99], config[2498], config[2999]}),
                ElementsAre("98,50,72", "99,60,72", "2498,290,72", "2999,300,72"));
}

TEST(Converters, ThePlexomarSetTakesEitherCodeMap) {
    const ToolsProject project;
    for (int number = 1; number <= 1500; ++number)
        project.write(fmt::format("Map_Plexomar/mapdata{}.txt", number),
                      twoPartFile("33,35,38,42,63,2,7,20,29,0,1,3,9,18,21,27,28,49,",
                                  "30,5,30,28,15,7,0,0,4,0,1,2,3,4,0,0,0,9,"));

    project.runSteps("plexomar",
                     {"combine-resource-level-txt", "replace-level-format", "replace-tarnel-level-format"});

    const Lines types = project.lines("Map_Plexomar/PXM_LevelType_Mapping_42.txt");
    const Lines values = project.lines("Map_Plexomar/PXM_LevelValue_Mapping_42.txt");
    // Both replace steps add their 1500 levels to the same files, the first map's levels before
    // the second's. Indexes 1499 and 1500 are therefore the two sides of the seam, one source
    // level under each map.
    ASSERT_EQ(types.size(), 3000U);
    EXPECT_EQ(types[1499], "0;1;-1;16;17;2;5;6;-4,1;1;1;-1;-2;1;8;0;15");
    // The first map changes some values along with the types: the 5 of code 35 becomes 11 and the
    // 28 of code 42 becomes 39, while the 30 of code 33 stays. Under the second map the values are
    // the source's own.
    EXPECT_EQ(values.at(1499), "0;1;2;3;4;0;0;0;9,30;11;30;39;25;14;0;0;4");
    EXPECT_EQ(types[1500], "0;1;-1;13;8;2;27;28;49,33;35;38;42;63;1;11;10;29");
    EXPECT_EQ(values.at(1500), "0;1;2;3;4;0;0;0;9,30;5;30;28;15;7;0;0;4");
}

TEST(Converters, ThePlexomarChecksPassGoodTablesAndListTheColourfulLevels) {
    const ToolsProject project;
    for (const char* set : {"40", "42"}) {
        // The fourth field picks the levels: the lines with 1 there are listed by their second
        // field, hence 50 and 80. The line with 2 is passed over, as is the blank one.
        project.write(fmt::format("Map_Plexomar_40/PXM_LevelConfig_Format_{}.txt", set),
                      "0,50,9,1\n\n1,60,9,0\n2,70,9,2\n3,80,9,1\n");
        for (const char* table : {"Type", "Value"})
            project.write(fmt::format("Map_Plexomar_40/PXM_Level{}_Mapping_{}.txt", table, set), "1\n1\n");
    }
    // An empty row between two commas and a blank line must both be accepted.
    project.write("Map_Plexomar_42/PXM_LevelValue_Format_42.txt", "1;2,,3;4,\n\n");

    project.runSteps("plexomar", {"extract-colorlevel", "write-into-sql", "write-color-level-in-to-sql",
                                  "getlevel-highest-value"});

    EXPECT_THAT(project.lines("Map_Plexomar_42/PXM_LevelConfig_Color_42.txt"), ElementsAre("50", "80"));
    // The steps named for SQL leave no database behind here.
    EXPECT_FALSE(exists(project.path() / "levels.db"));
}

TEST(Converters, BadInputNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        std::map<std::string, std::string> files;
        std::string step;
        std::string message;
    };
    // Line numbers in the messages start at 1. Where two tables must match, the message names the
    // one that falls short, at the first line or row that does not fit.
    const std::vector<Case> cases{
        {{{"Level/mapdata1.txt", "1,1"}},
         "numeric combine-resource-level-txt",
         "mapdata2: expected a .txt or .csv"},
        {{{"Level/ReplaceReverseFuckYouLevelType.txt", "1\n1;x\n"}},
         "numeric add-level-id",
         "Type.txt:2: expected an integer but found \"x\""},
        {{{"Level/ReverseFuckYouLevelType.txt", "1\n1\n"}, {"Level/ReverseFuckYouLevelValue.txt", "1\n"}},
         "numeric replace-resource-reverse-fuck-you-level-txt",
         "Value.txt:2: expected 2 lines"},
        {{{"Level_EndlessBall/CombineLevel.txt", "11,b\n"}},
         "letters spilt-type-value",
         "CombineLevel.txt:1: expected a type symbol and a value digit"},
        {{{"Map_Plexomar/PXM_LevelType_Origin.txt", "1;1\n"},
          {"Map_Plexomar/PXM_LevelValue_Origin.txt", "1\n"}},
         "plexomar replace-level-format",
         "Value_Origin.txt:1: expected a row of 2 cells"},
        {{{"Map_Plexomar_40/PXM_LevelConfig_Format_40.txt", "1,2\n"}},
         "plexomar write-color-level-in-to-sql",
         "Format_40.txt:1: expected 4 fields"},
        {{{"Map_Plexomar_42/PXM_LevelValue_Format_42.txt", "1\n2;y\n"}},
         "plexomar getlevel-highest-value",
         "Format_42.txt:2: expected an integer"},
        {{{"Map_Combine/Combine_LevelType_Choice_1500lvs.txt", "\n1;1\n"}},
         "combine reverse-level",
         "1500lvs.txt:2: expected a row of 11 cells"},
        {{{"Map_Combine/Combine_LevelConfig_Choice_1500.txt", "0\n1\n"},
          {"Map_Combine/Combine_LevelType_Reverse_1500lvs.txt", "1\n"}},
         "combine get-goal-score",
         "1500lvs.txt:2: expected a line of index 1"},
    };
    for (const auto& [files, step, message] : cases) {
        // A new folder for each case, so that files from an earlier one cannot supply what this
        // one lacks.
        const ToolsProject project;
        for (const auto& [name, content] : files)
            project.write(name, content);
        const ToolResult result = project.run(step);
        EXPECT_EQ(result.status, 1) << step;
        EXPECT_THAT(result.err, HasSubstr(message));
    }
}

} // namespace
} // namespace tavorin::test
