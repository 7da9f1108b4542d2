// What the converters have in common: numbered source files, and the configuration that they hand out.
#pragma once

#include "tools/tables/TextTable.h"

#include <cstdint>
#include <functional>

namespace tavorin {

/// Resources that are named by a prefix and a number from 1.
struct SourceSet {
    /// Shows its progress. A missing file throws TableError when its turn comes.
    void forEachFile(const std::function<void(const TextTable& file, int number)>& convert) const;

    std::string_view prefix;
    int count = 0;
    /// The number is filled up to this width with zeros.
    int digits = 1;
};

/// A two-part file's lines up to `end` as one text, without the header lines of either half.
std::string joinedHalves(const TextTable& file, int end);

/// The ball count of levels that are meant to fall to a single volley.
constexpr int kOneShotBalls = 100;

/// What that volley scores: 10 for the first brick, 20 for the second, and so on.
constexpr std::int64_t oneShotScore(std::int64_t bricks) {
    return bricks * (bricks + 1) * 5;
}

} // namespace tavorin
