// Converts the numeric set, whose files are one list of numbers: the cell codes, then the values.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

/// ConverterSteps.cpp says what each step reads and writes. Bad input throws.
class FuckYouTools final : public Singleton<FuckYouTools> {
public:
    void CombineResourceLevelTxt();
    void SplitResourceFuckYouLevelTxt();
    void ReverseResourceFuckYouLevelTxt();
    void ReplaceResourceReverseFuckYouLevelTxt();
    void AddLevelId();
};

} // namespace tavorin
