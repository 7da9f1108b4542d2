// The rows of the level database.
#pragma once

#include <string>

namespace tavorin {

constexpr int kLevelsPerPack = 100;
constexpr int kPackCount = 10;
constexpr int kLevelCount = kLevelsPerPack * kPackCount;
constexpr int kMostStars = 3;
/// Far past what any level needs, and small enough that a damaged count cannot exhaust the memory.
constexpr int kMostLevelBalls = 20000;

struct DataLevel {
    /// Players see one more.
    int level_id = 0;
    /// 1 when the bricks take their colours from brick_colorhex.
    int level_colorful = 0;
    int level_maxvalue = 0;
    int ball_count = 0;
    int target_score = 0;
    /// Grid texts.
    std::string brick_type;
    std::string brick_value;
    std::string brick_colorhex;

    template <class Fields>
    void describe(Fields& field) {
        field("level_id", level_id);
        field("level_colorful", level_colorful);
        field("level_maxvalue", level_maxvalue);
        field("ball_count", ball_count);
        field("target_score", target_score);
        field("brick_type", brick_type);
        field("brick_value", brick_value);
        field("brick_colorhex", brick_colorhex);
    }
};

struct DataLevelAchievement {
    int level_id = 0;
    int level_score = 0;
    int level_rank = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("level_id", level_id);
        field("level_score", level_score);
        field("level_rank", level_rank);
    }
};

} // namespace tavorin
