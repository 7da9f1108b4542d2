// The path that winds through the level grid: one row to the right, the next one back to the left.
#pragma once

#include "core/levels/DataLevel.h"

namespace tavorin {

constexpr int kPathColumns = 5;

enum class PathStep { None, Right, Down, Left };

constexpr bool runsLeft(int index) {
    return index / kPathColumns % 2 == 1;
}

/// The level that a slot of the grid shows, and equally the slot of a level.
constexpr int snakeOrder(int index) {
    const int column = index % kPathColumns;
    return runsLeft(index) ? index - column + (kPathColumns - 1 - column) : index;
}

/// Where the next level lies. The path breaks off at the end of each pack.
constexpr PathStep stepAfter(int levelId) {
    if ((levelId + 1) % kLevelsPerPack == 0)
        return PathStep::None;
    if ((levelId + 1) % kPathColumns == 0)
        return PathStep::Down;
    return runsLeft(levelId) ? PathStep::Left : PathStep::Right;
}

} // namespace tavorin
