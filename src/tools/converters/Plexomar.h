// Converts the Plexomar set, whose cell codes also say what colour a brick has.
#pragma once

#include "engine/scene/Singleton.h"
#include "tools/tables/Grids.h"

namespace tavorin {

/// ConverterSteps.cpp says what each step reads and writes. Bad input throws.
class Tool_LevelPlexomar final : public Singleton<Tool_LevelPlexomar> {
public:
    void CombineResourceLevelTxt();
    /// Two code maps for the same outputs; a set takes one of them.
    void ReplaceLevelFormat();
    void ReplaceTarnelLevelFormat();
    void ExtractColorlevel();

    /// These three write nothing: they prove that their tables parse.
    void WriteIntoSQL();
    void WriteColorLevelInToSQL();
    void GetlevelHighestValue();

    static std::vector<std::string> ReadResourceLevelCSV(const std::string& fileName);
    static TextGrid ReadResourceLevelConfigCSV(const std::string& fileName);
    static std::vector<int> ListChangeStringToInt(const std::vector<std::string>& data) {
        return parseInts(data);
    }
    /// The value with the source code's colour folded in.
    static std::string GetColorValue(const std::string& typeString, const std::string& valueString);

    /// At least 1.
    int bricksPerRow = kNarrowColumns;

private:
    /// Changes a cell of the level with this index from the source's terms to the game's.
    using CellMap = void (*)(int& code, int& value, int level);

    void onWake() override;
    void replaceFormat(CellMap map);
    void append(const std::string& name, const std::string& line) const;

    std::string mInputPathName;
    std::string mOutputPathName;
};

} // namespace tavorin
