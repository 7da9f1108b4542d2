// The four props of the tool bar: what each costs, when it opens and where its owned uses are counted.
#pragma once

#include "core/stores/DataProps.h"

#include <array>

namespace tavorin {

enum class Prop { CutValue, CutRow, AddBalls, DoubleLife };

inline constexpr std::array kProps{Prop::CutValue, Prop::CutRow, Prop::AddBalls, Prop::DoubleLife};

struct PropTerms {
    const char* title;
    int price;
    /// The number of the level in which the prop is free, and from which it can be used.
    int openLevel;
    const char* purchaseEvent;
    int (DataProps::*owned)() const;
    int (DataProps::*decrease)(bool);
};

constexpr PropTerms termsOf(Prop prop) {
    constexpr std::array<PropTerms, kProps.size()> kTerms{{
        {"Halve Bricks Level!", 100, DataProps::cutvalueLevelOpen, "BuyBricksCutValue",
         &DataProps::GetBrickCutValue, &DataProps::DecreaseBrickCutValue},
        {"Break Bottom Bricks!", 100, DataProps::cutrowLevelOpen, "BuyBricksCutRow",
         &DataProps::GetBrickCutRow, &DataProps::DecreaseBrickCutRow},
        {"Extra 50 Balls!", 50, DataProps::addballLevelOpen, "BuyExtraBalls", &DataProps::GetAddBalls,
         &DataProps::DecreaseBrickAddballs},
        {"Double Life!", 50, DataProps::doublelifeLevelOpen, "BuyDoubleLifeBalls", &DataProps::GetDoubleLife,
         &DataProps::DecreaseBrickDoubleLife},
    }};
    return kTerms[static_cast<std::size_t>(prop)];
}

} // namespace tavorin
