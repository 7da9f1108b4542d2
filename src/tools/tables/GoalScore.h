// The rule that gives a level its goal score. A level is given by its index, counted from 0.
#pragma once

#include "core/levels/GridText.h"

namespace tavorin {

/// The rows that a player faces at one time: the first eleven, then seven at a time.
struct BrickLayout {
    int firstRow = 0;
    int bricks = 0;
};

std::vector<BrickLayout> brickLayouts(const IntGrid& types);

int layoutScore(int bricks, int level);

/// The sum over the level's layouts.
int goalScore(const IntGrid& types, int level);

} // namespace tavorin
