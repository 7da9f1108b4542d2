// The geometry of the play field, in canvas units from the centre of a game screen's column with y up.
#pragma once

#include "core/levels/CellCode.h"
#include "engine/math/Geometry.h"

namespace tavorin::field {

/// The walls enclose the columns exactly.
constexpr float kHalfWidth = kBoardColumns * kCellSize / 2;
constexpr float kCeiling = 430;
constexpr float kFloor = -480;
constexpr Rect kBounds{{-kHalfWidth, kFloor}, {kHalfWidth, kCeiling}};

/// The rows that a brick may rest in. The lowest of them warns.
constexpr int kSafeRows = 12;
/// The middle of the newest row at rest. One lane above it stays free.
constexpr float kTopRowY = kCeiling - 1.5F * kCellSize;
/// Far enough under the lowest safe row that the overshoot of a row move does not reach it.
constexpr float kDeadLine = kTopRowY - (kSafeRows - 0.5F) * kCellSize - 10;

constexpr float kLauncherY = -465;
constexpr float kBallRadius = 11;
constexpr float kItemRadius = 22;

/// Degrees from the right.
constexpr float kLowestAim = 6;
constexpr float kHighestAim = 174;

/// A piece's position under its board's piece parent.
constexpr Vec2 cellPosition(int row, int column) {
    return {static_cast<float>(column) * kCellSize, static_cast<float>(row) * kCellSize};
}

/// The middle of a cell at rest, that many rows under the newest one.
constexpr Vec2 restingPosition(int rowsBelowNewest, int column) {
    return Vec2{kCellSize / 2 - kHalfWidth, kTopRowY} + cellPosition(-rowsBelowNewest, column);
}

} // namespace tavorin::field
