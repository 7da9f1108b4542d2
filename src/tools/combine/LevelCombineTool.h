// Assembles one set of levels from three sources, mirrors and scores it, and writes it to the database.
#pragma once

#include "core/levels/GridText.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

/// It works in Map_Combine; CombineSteps.cpp says what each step reads and writes. Bad input throws.
class LevelCombineTool final : public Singleton<LevelCombineTool> {
public:
    void ExtractChoiceLevel();
    void Combine24And26();
    void Combine100Levels();
    void ReverseLevel();
    /// Mirrors the other two tables as ReverseLevel mirrors the types.
    void ReverseValueAndColor();
    void GetLevelMaxValue();
    void GetGoalScore();
    void WritePXMIntoSQL();
    void Write15ColumnIntoSQL();
    void DecreaseValue();

    static std::vector<std::string> ReadResourceLevelCSV(const std::string& fileName);
    static TextGrid ReadResourceLevelConfigCSV(const std::string& fileName);
    static std::vector<int> ListChangeStringToInt(const std::vector<std::string>& data) {
        return parseInts(data);
    }

    /// The goal score of the level whose type line this is.
    static int GetLayOutBrickNumbers(const std::string& lines, int level);
    static int GetScore(const std::vector<int>& brickNumberperLayoutList, int level);
};

} // namespace tavorin
