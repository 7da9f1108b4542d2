// Converts the letter set, whose cells are a type symbol and a value digit.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

/// ConverterSteps.cpp says what each step reads and writes. Bad input throws.
class LevelExtracTool_EndlessBall final : public Singleton<LevelExtracTool_EndlessBall> {
public:
    void CombineResourceLevelTxt();
    void SpiltTypeValue();
    void ChangeToTenRowNineColumn();
    void ReplaceTypeFormat();
    void ReplaceValueFormat();
    void WriteFormLevelIdChoosen();
    void IntegrationHundredLevel();
    void RecordLevelId(int id);
};

} // namespace tavorin
