/*
 * Describes four converter tools, each of which brings one set of source files closer to the
 * game's own tables. Their steps hand results on through text tables: what one step lists as
 * written, a later one lists as read. Steps without parameters go through operation(), which calls
 * a method on its class's singleton. The others need a value from the StepCall, so they build
 * their action with onEngine() and a lambda. The functions are declared in ToolTable.h, where
 * allTools() collects their descriptions for the parser and the help.
 */
#include "tools/cli/ToolTable.h"
#include "tools/converters/Letters.h"
#include "tools/converters/Numeric.h"
#include "tools/converters/Plexomar.h"
#include "tools/converters/Qrv.h"

namespace tavorin {
namespace {

// The leading dashes make this an option. The last field is the least value allowed, so 0 or
// "wide" is refused while the arguments are parsed, before an engine is started. The 9 in the help
// is only text; the width used without the option is the tool's own bricksPerRow.
const StepParameter kBricksPerRow{"--bricks-per-row", "The width of the set's rows (default: 9)", "N", 1};

// Does what operation() does for a method without arguments, but first hands it the row width.
// operation() would ignore the call and with it the option.
StepAction withRowWidth(void (Tool_LevelPlexomar::*step)()) {
    return onEngine([step](const StepCall& call) {
        Tool_LevelPlexomar& tool = Tool_LevelPlexomar::Instance();
        // The tool's present width is the fallback, so leaving the option out changes nothing,
        // while --bricks-per-row 11 sets 11. It has to be set before the step is called, since the
        // step itself takes no arguments.
        tool.bricksPerRow = call.integer(kBricksPerRow.name, tool.bricksPerRow);
        (tool.*step)();
    });
}

} // namespace

// The steps build on each other. replace-value-format also reads the types that
// replace-type-format wrote, so it cannot come before it. The three sets that
// integration-hundred-level reads end in 17, 30 and 53, which add up to its 100 levels.
Tool lettersTool() {
    using T = LevelExtracTool_EndlessBall;
    // The "ID" here must match the parameter's name in the step below, as text() throws for a name
    // that was not stored. The parser insists on the argument but not on a number, because the
    // parameter sets no least: "abc" gets this far and fails in integer().
    const auto recordId = [](const StepCall& call) { T::Instance().RecordLevelId(call.integer("ID")); };
    return {"letters",
            "Converts the set of 100 files with letter codes. Works in Level_EndlessBall.",
            {
                {"combine-resource-level-txt", "Joins each file's rows into one line.", "00001 to 00100",
                 "CombineLevel.txt", operation(&T::CombineResourceLevelTxt)},
                {"spilt-type-value", "Parts symbols from values, and turns the rows upside down.",
                 "CombineLevel", "Level{Type,Value}_ReverseOriginal.txt", operation(&T::SpiltTypeValue)},
                {"change-to-ten-row-nine-column",
                 "Keeps six rows behind four empty ones, and drops the fifth column.",
                 "Level{Type,Value}_ReverseOriginal", "Level{Type,Value}_TenRowNineColumn.txt",
                 operation(&T::ChangeToTenRowNineColumn)},
                {"replace-type-format", "Maps the symbols to cell codes.", "LevelType_TenRowNineColumn",
                 "LevelType_Format.txt", operation(&T::ReplaceTypeFormat)},
                {"replace-value-format", "Fits the values to their pieces and makes the configuration.",
                 "LevelType_Format, LevelValue_TenRowNineColumn", "Level{Value,Config}_Format.txt",
                 operation(&T::ReplaceValueFormat)},
                {"write-form-level-id-choosen", "Picks levels by their indices.",
                 "LevelIDChoose, Level{Type,Value,Config}_Format", "Level{type,Value,Config}_53.txt",
                 operation(&T::WriteFormLevelIdChoosen)},
                {"integration-hundred-level", "Interleaves three sets into 100 levels.",
                 "LevelCombine/Level{Type,Value,Config}_{17,30,53}",
                 "LevelCombine/Level{type,Value,Config}_100.txt", operation(&T::IntegrationHundredLevel)},
                {"record-level-id",
                 "Notes a level's id in a list.",
                 "nothing",
                 "Level/LevelChoose.txt",
                 onEngine(recordId),
                 {{"ID", "The id to note"}}},
            }};
}

// After the split, types and values go through separate steps, so each cutting and reversing step
// has to be run for both. Two steps write LevelConfig_OneShot.txt. As steps append, its old lines
// have to be removed before the second of them is run.
Tool qrvTool() {
    using T = LevelExtractTool;
    return {
        "qrv",
        "Converts the set of 30 two-part files. Works in LevelCombine.",
        {
            {"combine-resource-level-txt", "Joins each file's data lines into one line.",
             "mapdata100ball_1 to mapdata100ball_30", "QRVLevel.txt", operation(&T::CombineResourceLevelTxt)},
            {"split-resource-qrv-level-txt", "Parts types from values.", "QRVLevel",
             "QRVLevel{Type,Value}.txt", operation(&T::SplitResourceQRVLevelTxt)},
            {"spilt-qrv-level-type-to-row-level", "Cuts the types into rows of nine.", "QRVLevelType",
             "FUCKQRVLevelType.txt", operation(&T::SpiltQRVLevelTypeToRowLevel)},
            {"spilt-qrv-level-value-to-row-level", "Cuts the values into rows of nine.", "QRVLevelValue",
             "FUCKQRVLevelValue.txt", operation(&T::SpiltQRVLevelValueToRowLevel)},
            {"reverse-level-type-add-empty-row", "Turns the type rows upside down, behind an empty one.",
             "FUCKQRVLevelType", "FUCKQRVREverseLevelType.txt", operation(&T::ReverseLevelTypeAddEmptyRow)},
            {"reverse-level-value-add-empty-row", "The same for the values.", "FUCKQRVLevelValue",
             "FUCKQRVREverseLevelValue.txt", operation(&T::ReverseLevelValueAddEmptyRow)},
            {"replace-fuck-qrv-reverse-leve-to-us", "Makes the configuration and maps the codes.",
             "FUCKQRVREverseLevelType", "LevelConfig_OneShot.txt, QRVLevelType_Mapped.txt",
             operation(&T::ReplaceFUCKQRVREverseLeveToUs)},
            {"creat-level-config", "Makes the same kind of configuration for the editor's levels.",
             "Level/LevelBrickType111", "LevelConfig_OneShot.txt", operation(&T::CreatLevelConfig)},
        }};
}

// Here one step handles types and values together, so the chain has no branches. add-level-id
// comes last because it makes the configuration from the types whose codes are already mapped.
Tool numericTool() {
    using T = FuckYouTools;
    return {
        "numeric",
        "Converts the set of 3000 numeric files. Works in Level.",
        {
            {"combine-resource-level-txt", "Joins each file into one line.", "mapdata1 to mapdata3000",
             "FuckYouLevel.txt", operation(&T::CombineResourceLevelTxt)},
            {"split-resource-fuck-you-level-txt", "Parts types from values and cuts both into rows of nine.",
             "FuckYouLevel", "FuckYouLevel{Type,Value}.txt", operation(&T::SplitResourceFuckYouLevelTxt)},
            {"reverse-resource-fuck-you-level-txt", "Turns the rows upside down, behind an empty one.",
             "FuckYouLevel{Type,Value}", "ReverseFuckYouLevel{Type,Value}.txt",
             operation(&T::ReverseResourceFuckYouLevelTxt)},
            {"replace-resource-reverse-fuck-you-level-txt", "Maps the codes.",
             "ReverseFuckYouLevel{Type,Value}", "ReplaceReverseFuckYouLevel{Type,Value}.txt",
             operation(&T::ReplaceResourceReverseFuckYouLevelTxt)},
            {"add-level-id", "Makes the configuration.", "ReplaceReverseFuckYouLevelType",
             "ReplaceReverseFuckYouLevelConfig.txt", operation(&T::AddLevelId)},
        }};
}

// The two replace steps are alternatives: both read the Origin tables and append to the same
// Mapping_42 tables, so running both would put the levels in twice. The last three steps write no
// table and serve as checks.
Tool plexomarTool() {
    using T = Tool_LevelPlexomar;
    // A run performs one step, so a row width given to combine-resource-level-txt has to be given
    // again to the replace step. The parameter list in a step's last braces is what makes the
    // parser accept the option; withRowWidth() alone would only ever see the fallback.
    return {
        "plexomar",
        "Converts the Plexomar set of 1500 files. Works in Map_Plexomar.",
        {
            {"combine-resource-level-txt",
             "Turns each file into rows of types and values, upside down.",
             "mapdata1 to mapdata1500",
             "PXM_Level{Type,Value}_Origin.txt",
             withRowWidth(&T::CombineResourceLevelTxt),
             {kBricksPerRow}},
            {"replace-level-format",
             "Maps the codes and folds each brick's colour into its value.",
             "PXM_Level{Type,Value}_Origin",
             "PXM_Level{Type,Value}_Mapping_42.txt",
             withRowWidth(&T::ReplaceLevelFormat),
             {kBricksPerRow}},
            {"replace-tarnel-level-format",
             "In place of the step before: maps the codes as the numeric set's.",
             "PXM_Level{Type,Value}_Origin",
             "PXM_Level{Type,Value}_Mapping_42.txt",
             withRowWidth(&T::ReplaceTarnelLevelFormat),
             {kBricksPerRow}},
            {"extract-colorlevel", "Lists the second field of every colourful level.",
             "Map_Plexomar_40/PXM_LevelConfig_Format_42, Map_Plexomar_40/PXM_Level{Type,Value}_Mapping_42",
             "Map_Plexomar_42/PXM_LevelConfig_Color_42.txt", operation(&T::ExtractColorlevel)},
            {"write-into-sql", "Only checks that the configuration parses.",
             "Map_Plexomar_40/PXM_LevelConfig_Format_40, Map_Plexomar_40/PXM_Level{Type,Value}_Mapping_40",
             "nothing", operation(&T::WriteIntoSQL)},
            {"write-color-level-in-to-sql", "Only checks that every configuration line has a colourful flag.",
             "Map_Plexomar_40/PXM_LevelConfig_Format_40", "nothing", operation(&T::WriteColorLevelInToSQL)},
            {"getlevel-highest-value", "Only checks that every value parses.",
             "Map_Plexomar_42/PXM_LevelValue_Format_42", "nothing", operation(&T::GetlevelHighestValue)},
        }};
}

} // namespace tavorin
