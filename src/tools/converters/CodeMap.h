// Tables that turn a source set's cell codes into the game's.
#pragma once

#include "core/levels/CellCode.h"
#include "core/levels/GridText.h"

#include <array>
#include <span>

namespace tavorin {

/// The source codes from `first` to `last` become one game code.
struct CodeRule {
    constexpr CodeRule(int source, int gameCode) : CodeRule(source, source, gameCode) {}
    constexpr CodeRule(int firstSource, int lastSource, int gameCode)
        : first(firstSource), last(lastSource), code(gameCode) {}

    int first;
    int last;
    int code;
};

using CodeMap = std::span<const CodeRule>;

std::optional<int> lookUpCode(CodeMap map, int source);

/// A code that the map does not list stays as it is.
inline int mappedCode(CodeMap map, int source) {
    return lookUpCode(map, source).value_or(source);
}
IntGrid mappedGrid(CodeMap map, IntGrid grid);

/// For the numeric set, and the second map of the Plexomar set. 11 to 14 are the second codes of the three
/// lasers and the split.
inline constexpr auto kNumericCodes = std::to_array<CodeRule>({
    {2, cell::kBrick},
    {3, cell::kLowerLeft},
    {4, cell::kLowerRight},
    {5, cell::kUpperRight},
    {6, cell::kUpperLeft},
    {7, 11},
    {8, 12},
    {9, 13},
    {10, 14},
    {18, cell::kRowLaser},
    {19, cell::kColumnLaser},
    {20, cell::kCrossLaser},
    {21, cell::kAddBall},
    {24, cell::kShuffle},
});

} // namespace tavorin
