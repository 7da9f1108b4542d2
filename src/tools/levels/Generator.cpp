#include "tools/levels/Generator.h"

#include "tools/levels/design/Curve.h"
#include "tools/levels/players/Players.h"
#include "tools/tables/GoalScore.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr int kTuningRounds = 6;
constexpr int kGamesForTarget = 3;
/// A lowered target leaves some room under the good player's best game.
constexpr int kLoweredPercent = 90;
/// How far the strength moves when the good player loses every game, or wins too soon.
constexpr int kStepPercent = 10;

/// The highest strength at which the careless player wins as often as the curve asks.
int tunedStrength(const Sketch& sketch, int id, const Demand& demand) {
    double easy = demand.leastStrength;
    double hard = demand.mostStrength + 1;
    for (int round = 0; round < kTuningRounds; ++round) {
        const double middle = std::sqrt(easy * hard);
        const DataLevel level = numberedLevel(sketch, id, demand.balls, static_cast<int>(middle));
        (seemsAsEasyAs(level, demand.carelessWins) ? easy : hard) = middle;
    }
    return static_cast<int>(easy);
}

int inWholeThirds(int score) {
    return std::max(score / kMostStars, 1) * kMostStars;
}

/// The strength, the target score and then the winning shots.
std::vector<int> settle(const Sketch& sketch, int id, const Arena& arena) {
    const Demand demand = demandOf(id);
    const int goal = inWholeThirds(goalScore(codesOf(sketch), id));
    bool eased = false;
    for (int strength = tunedStrength(sketch, id, demand); strength > 0;) {
        DataLevel level = numberedLevel(sketch, id, demand.balls, strength);
        level.target_score = goal;
        GameRecord best = playWell(arena, level, kGamesForTarget);
        const int step = std::max(1, strength * kStepPercent / 100);
        if (best.stars == 0) {
            strength -= step;
            eased = true;
            continue;
        }
        if (!eased && std::ssize(best.shots) < demand.leastVolleys) {
            strength += step;
            continue;
        }
        const int target = best.score >= goal ? goal : inWholeThirds(best.score * kLoweredPercent / 100);
        best.shots.insert(best.shots.begin(), {strength, target});
        return best.shots;
    }
    throw std::runtime_error(fmt::format("level id {} cannot be won", id));
}

} // namespace

std::vector<ProvenLevel> generateLevels(const std::vector<Sketch>& sketches, const Arena& arena,
                                        const Batch& batch) {
    const auto answers = batch.run("Generating", [&](int id) { return settle(sketches.at(id), id, arena); });
    std::vector<ProvenLevel> levels;
    for (const std::vector<int>& answer : answers) {
        const int id = batch.ids[levels.size()];
        DataLevel level = numberedLevel(sketches[id], id, demandOf(id).balls, answer[0]);
        level.target_score = answer[1];
        levels.push_back({level, {answer.begin() + 2, answer.end()}});
    }
    return levels;
}

} // namespace tavorin
