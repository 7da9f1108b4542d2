// Converts the QRV set, whose files hold a half of type numbers and a half of value numbers.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

/// ConverterSteps.cpp says what each step reads and writes. Bad input throws.
class LevelExtractTool final : public Singleton<LevelExtractTool> {
public:
    void CombineResourceLevelTxt();
    void SplitResourceQRVLevelTxt();
    void SpiltQRVLevelTypeToRowLevel();
    void SpiltQRVLevelValueToRowLevel();
    void ReverseLevelTypeAddEmptyRow();
    void ReverseLevelValueAddEmptyRow();
    void ReplaceFUCKQRVREverseLeveToUs();
    /// Gives the editor's levels the same kind of configuration.
    void CreatLevelConfig();
};

} // namespace tavorin
