// The arithmetic of the level mode: points, stars and doubled rows.
#pragma once

#include "core/levels/DataLevel.h"

#include <algorithm>

namespace tavorin {

/// A level starts with this many rows on the board, when it has them.
constexpr int kOpeningRows = 11;
/// The k-th brick broken since the last row advance scores k times this.
constexpr int kPointsPerBreak = 10;

constexpr int starsFor(int score, int pointsPerStar) {
    return std::clamp(score / std::max(pointsPerStar, 1), 1, kMostStars);
}

/// The stars that a win is saved with.
constexpr int savedStars(int score, int targetScore) {
    return starsFor(score, targetScore / kMostStars);
}

/// The stars that light up during play; their third of the target is rounded up.
constexpr int shownStars(int score, int targetScore) {
    return starsFor(score, targetScore / kMostStars + (targetScore % kMostStars > 0 ? 1 : 0));
}

/// After the first hundred, every fifth level doubles the numbers in every fifth row that comes in later.
constexpr bool rowIsDoubled(int levelId, int row) {
    return levelId > kLevelsPerPack && levelId % 5 == 0 && row >= kOpeningRows && row % 5 == 0;
}

} // namespace tavorin
