/*
 * Describes the combine tool to the command line. Each entry ties a step's name and help text to
 * one LevelCombineTool method, which operation() calls on the singleton once a headless engine is
 * running. The steps share no data in memory: what one lists as written, a later one lists as
 * read, so the main chain runs from extract-choice-level down to write-pxm-into-sql. The last two
 * steps work on tables of their own.
 */
#include "tools/cli/ToolTable.h"
#include "tools/combine/LevelCombineTool.h"

namespace tavorin {

// The table names here are only printed in the help. The methods take theirs from
// LevelCombineTool.cpp, so a renamed table has to be changed in both places.
Tool combineTool() {
    using T = LevelCombineTool;
    // Each step's strings go by position: name, summary, reads, writes. No step here writes
    // Combine_LevelConfig_Choice_1500, so that table must be in place before get-goal-score and
    // write-pxm-into-sql run.
    return {
        "combine",
        "Assembles, mirrors and scores a set of levels and fills the database. Works in Map_Combine.",
        {
            {"extract-choice-level", "Picks levels by their indices.",
             "PXM_LevelID_Choice_40, PXM_Level{Type,Value,ColorHex}_Mapping_40",
             "PXM_Level{Type,Value,ColorHex}_Choice_26lvs.txt", operation(&T::ExtractChoiceLevel)},
            {"combine-24-and-26", "Interleaves the two halves of the picked levels.",
             "PXM_Level{Type,Value,ColorHex}_Choice_26lvs",
             "Combine_Level{Type,Value,ColorHex}_Choice_80lvs.txt", operation(&T::Combine24And26)},
            {"combine-100-levels",
             "Takes each level from the picked, picture or mapping set, as a flag list says.",
             "PXM_ColorLevelID, Combine_Level{Type,Value,ColorHex}_Choice_80lvs, "
             "Cartoon_Level{Type,Value}_Choice100lvs, Cartoon_LevelColorhex_Choice_100lvs, "
             "PXM_Level{Type,Value,ColorHex}_Mapping_40",
             "Combine_Level{Type,Value,ColorHex}_Choice_1500lvs.txt", operation(&T::Combine100Levels)},
            {"reverse-level", "Mirrors the types left to right.", "Combine_LevelType_Choice_1500lvs",
             "Combine_LevelType_Reverse_1500lvs.txt", operation(&T::ReverseLevel)},
            {"reverse-value-and-color", "Mirrors the values and colours to match.",
             "Combine_Level{Value,ColorHex}_Choice_1500lvs",
             "Combine_Level{Value,ColorHex}_Reverse_1500lvs.txt", operation(&T::ReverseValueAndColor)},
            {"get-level-max-value", "Finds each level's highest value, for the configuration's fifth field.",
             "Combine_LevelValue_Reverse_1500lvs", "Combine_LevelMaxValue_Choice_1500lvs.txt",
             operation(&T::GetLevelMaxValue)},
            {"get-goal-score", "Works out each level's goal score, for the configuration's third field.",
             "Combine_LevelConfig_Choice_1500, Combine_LevelType_Reverse_1500lvs",
             "Combine_LevelGoalScore_Choice_1500lvs.txt", operation(&T::GetGoalScore)},
            {"write-pxm-into-sql", "Inserts or replaces the mirrored levels, all or none.",
             "Combine_LevelConfig_Choice_1500, Combine_Level{Type,Value,ColorHex}_Reverse_1500lvs",
             "the level database", operation(&T::WritePXMIntoSQL)},
            {"write-15-column-into-sql", "The same for a set without colours.",
             "Level{Config,Type,Value}_Mapping15column", "the level database",
             operation(&T::Write15ColumnIntoSQL)},
            {"decrease-value", "Lowers the values above 50 by 10, and leaves out the first 13 lines.",
             "LevelValue_Choice40", "LevelValue_Choice40_DecreaseValue.txt", operation(&T::DecreaseValue)},
        }};
}

} // namespace tavorin
