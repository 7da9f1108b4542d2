/*
 * Keeps the rules of a list of levels: repairing it after loading, counting its progress, merging
 * two versions and completing a level. Progress is the unbroken run of finished levels from the
 * first, and the level after that run must not stay locked.
 */
#include "core/stores/DataGameLevel.h"

#include "core/levels/DataLevel.h"

#include <algorithm>

namespace tavorin {
namespace {

void openIfLocked(std::vector<DataGameLevel>& levels, std::size_t index) {
    if (index < levels.size() && levels[index].level_state == Define::isLock)
        levels[index].level_state = Define::unLock;
}

} // namespace

void makeWhole(std::vector<DataGameLevel>& levels, int count) {
    // A longer list is cut and a shorter one filled with default levels; ids are then rewritten to
    // match positions, which the other functions use as ids.
    levels.resize(count);
    for (int id = 0; id < count; ++id) {
        DataGameLevel& level = levels[id];
        level.level_id = id;
        level.level_state = std::clamp<int>(level.level_state, Define::isLock, Define::isFinish);
        level.level_star = std::clamp(level.level_star, 0, kMostStars);
    }
    // With only level 0 finished the run is 1 long, so level 1 opens. With all finished the index
    // equals the size, and openIfLocked does nothing.
    openIfLocked(levels, leadingCompleted(levels));
}

int leadingCompleted(const std::vector<DataGameLevel>& levels) {
    const auto unfinished = [](const DataGameLevel& level) { return level.level_state != Define::isFinish; };
    return static_cast<int>(std::find_if(levels.begin(), levels.end(), unfinished) - levels.begin());
}

int leadingStars(const std::vector<DataGameLevel>& levels) {
    int stars = 0;
    // Stars past a gap do not count: 3 and 2 stars, an unfinished level, then 3 more give 5. An
    // empty run starts at -1 and gives 0.
    for (int id = leadingCompleted(levels) - 1; id >= 0; --id)
        stars += levels[id].level_star;
    return stars;
}

std::vector<DataGameLevel> betterOfEach(const std::vector<DataGameLevel>& file,
                                        const std::vector<DataGameLevel>& held) {
    // Starts from the longer list, so levels that only one version has are kept. The others take
    // the best of each field, which may mix the two versions.
    std::vector<DataGameLevel> levels = file.size() < held.size() ? held : file;
    for (std::size_t id = 0; id < std::min(file.size(), held.size()); ++id) {
        levels[id].level_state = std::max(file[id].level_state, held[id].level_state);
        levels[id].level_star = std::max(file[id].level_star, held[id].level_star);
        levels[id].level_score = std::max(file[id].level_score, held[id].level_score);
    }
    return levels;
}

void completeLevel(std::vector<DataGameLevel>& levels, int levelId, int stars, int score) {
    // An id outside the list throws before anything is changed.
    DataGameLevel& level = levels.at(levelId);
    level.level_state = Define::isFinish;
    // Playing again cannot lower a result: 1 star after 3 leaves 3.
    level.level_star = std::max(level.level_star, stars);
    level.level_score = std::max(level.level_score, score);
    openIfLocked(levels, levelId + 1);
}

} // namespace tavorin
