/*
 * Scores a level layout by layout: the grid is cut into layouts, each layout's bricks become
 * points, and the points are summed. Rounding down to whole runs and the brick thresholds apply to
 * each layout on its own, so scoring the level's total brick count at once would give another
 * result.
 */
#include "tools/tables/GoalScore.h"

#include "tools/tables/Grids.h"

namespace tavorin {
namespace {

constexpr std::size_t kFirstLayoutRows = 11;
constexpr std::size_t kLaterLayoutRows = 7;

constexpr int kFirstDemandingLevel = 20;
constexpr int kLastSteepLevel = 100;
constexpr float kSteepFactor = 2;
constexpr float kGentleFactor = 1.5f;

/// Bricks are taken to fall in runs, and a run of n scores 10 + 20 + ... + 10 n.
constexpr int kShortRun = 5;
constexpr int kShortRunScore = 150;
constexpr int kLongRun = 6;
constexpr int kLongRunScore = 210;

constexpr int kFewestForFactor = 25;
constexpr int kFewestForLongRuns = 41;
constexpr int kFewestForExtraRun = 50;

} // namespace

std::vector<BrickLayout> brickLayouts(const IntGrid& types) {
    std::vector<BrickLayout> layouts;
    std::size_t first = 0;
    // The body runs once even for an empty grid, which gives a single layout of 0 bricks. 20 rows
    // give layouts of 11, 7 and 2 rows.
    do {
        const auto rows = std::min(first == 0 ? kFirstLayoutRows : kLaterLayoutRows, types.size() - first);
        layouts.push_back({static_cast<int>(first), countBricks(std::span(types).subspan(first, rows))});
        first += rows;
    } while (first < types.size());
    return layouts;
}

int layoutScore(int bricks, int level) {
    const bool demanding = level >= kFirstDemandingLevel;
    const auto raised = [factor = level <= kLastSteepLevel ? kSteepFactor : kGentleFactor](int score) {
        return static_cast<int>(factor * static_cast<float>(score));
    };
    // Layouts this large are raised at every level. 50 bricks at level 20 give (8 + 1) * 210 =
    // 1890, doubled to 3780; at level 19 the extra run is missing and they give 3360.
    if (bricks >= kFewestForLongRuns)
        return raised((bricks / kLongRun + (demanding && bricks >= kFewestForExtraRun)) * kLongRunScore);
    const int score = bricks / kShortRun * kShortRunScore;
    // 33 bricks are 6 runs, or 900 points: left so at level 19, 1800 at level 20 and 1350 at level
    // 101.
    return demanding && bricks >= kFewestForFactor ? raised(score) : score;
}

int goalScore(const IntGrid& types, int level) {
    int score = 0;
    for (const BrickLayout& layout : brickLayouts(types))
        score += layoutScore(layout.bricks, level);
    return score;
}

} // namespace tavorin
