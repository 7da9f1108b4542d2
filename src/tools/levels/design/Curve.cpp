/*
 * Works out what a level should demand by blending the two milestones around its id and then
 * applying the rhythm of its place in its ten. The gentle levels skip the rhythm and keep the
 * first milestone's share of careless wins.
 */
#include "tools/levels/design/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavorin {
namespace {

struct Milestone {
    int id;
    double rows;
    double balls;
    double carelessWins;
};

constexpr std::array<Milestone, 8> kMilestones{{
    {0, 4, 15, 0.95},
    {kGentleLevels, 8, 28, 0.78},
    {50, 12, 45, 0.60},
    {100, 14, 60, 0.52},
    {300, 18, 115, 0.38},
    {500, 21, 165, 0.27},
    {750, 24, 225, 0.15},
    {1000, 26, 280, 0.05},
}};

/// A level's place in its ten: two climbs, each followed by a breather.
struct Beat {
    /// Multiplies the odds of a careless win.
    double ease;
    double length;
    double balls;
};

// Indexed by the last digit of the id, so the tenth entry belongs to the picture levels.
constexpr std::array<Beat, 10> kRhythm{{
    {2.4, 0.65, 1.0},
    {1.5, 0.9, 0.9},
    {1.0, 1.05, 1.05},
    {0.7, 0.8, 0.8},
    {0.35, 1.2, 1.1},
    {2.4, 0.75, 1.05},
    {1.3, 1.0, 0.85},
    {0.8, 0.9, 1.0},
    {0.45, 1.15, 0.95},
    {1.3, 1.0, 1.0},
}};

constexpr int kBallStep = 5;
constexpr int kMostBalls = 300;
constexpr int kMostStrength = 450;
constexpr int kLeastVolleys = 3;

} // namespace

Demand demandOf(int id) {
    // Finds the first milestone past the id, so ids have to be from 0 to 999. Id 60 lies 0.2 of
    // the way from 50 to 100: 48 balls, rounded to 50.
    const auto after = std::ranges::upper_bound(kMilestones, id, {}, &Milestone::id);
    const Milestone& before = *(after - 1);
    const double way = static_cast<double>(id - before.id) / (after->id - before.id);
    const auto trend = [&](double Milestone::*field) {
        return std::lerp(before.*field, (*after).*field, way);
    };

    const bool gentle = id < kGentleLevels;
    const Beat beat = gentle ? Beat{1, 1, 1} : kRhythm[id % kRhythm.size()];
    const double wins = gentle ? before.carelessWins : trend(&Milestone::carelessWins);
    // Scaling the odds keeps the share below 1: 0.60 is odds of 1.5, times 2.4 is 3.6, which is a
    // share of 0.78.
    const double odds = wins / (1 - wins) * beat.ease;
    const auto steps = static_cast<int>(std::lround(trend(&Milestone::balls) * beat.balls / kBallStep));
    const int balls = std::min(steps * kBallStep, kMostBalls);
    return {.rows = static_cast<int>(std::lround(trend(&Milestone::rows) * beat.length)),
            .balls = balls,
            .carelessWins = odds / (1 + odds),
            .leastStrength = gentle ? 2 : balls / 8,
            .mostStrength = std::min(10 + 4 * id, kMostStrength),
            .leastVolleys = gentle ? kLeastVolleys - 1 : kLeastVolleys};
}

} // namespace tavorin
