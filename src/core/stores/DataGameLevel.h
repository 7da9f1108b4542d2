// The saved progress of one level, and the rules for a run of them.
#pragma once

#include "core/Define.h"

#include <vector>

namespace tavorin {

struct DataGameLevel {
    DataGameLevel() = default;
    DataGameLevel(int id, int state, int star, int score)
        : level_id(id), level_state(state), level_star(star), level_score(score) {}

    int level_mode = 0;
    int level_id = 0;
    int level_state = Define::isLock;
    int level_star = 0;
    int level_score = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("level_mode", level_mode);
        field("level_id", level_id);
        field("level_state", level_state);
        field("level_star", level_star);
        field("level_score", level_score);
    }
};

/// Gives a saved list its length, its ids and values in range, and opens the level that is to be played next.
void makeWhole(std::vector<DataGameLevel>& levels, int count);

/// Both stop at the first level that is not completed.
int leadingCompleted(const std::vector<DataGameLevel>& levels);
int leadingStars(const std::vector<DataGameLevel>& levels);

/// Each level has the better state, stars and score of the two; a level that only one holds keeps its own.
std::vector<DataGameLevel> betterOfEach(const std::vector<DataGameLevel>& file,
                                        const std::vector<DataGameLevel>& held);

/// Keeps the better stars and the better score, and opens the next level.
void completeLevel(std::vector<DataGameLevel>& levels, int levelId, int stars, int score);

} // namespace tavorin
