#include "tools/levels/players/Players.h"

#include "core/levels/GridText.h"
#include "tools/levels/Dice.h"

#include <fmt/format.h>

#include <limits>

namespace tavorin {
namespace {

constexpr int kTenths = 10;
constexpr int kLowestShot = static_cast<int>(field::kLowestAim) * kTenths;
constexpr int kHighestShot = static_cast<int>(field::kHighestAim) * kTenths;

/// Every volley moves the rows one down, so once the last row has crossed the safe rows each brick has been
/// broken or has reached the dead line. A game that goes on longer than this is faulty.
constexpr int kSpareVolleys = 5;

constexpr int kAnglesPerGame = 12;
/// What a point is worth to the good player, in bricks that are far from the dead line.
constexpr double kGreed = 0.01;

/// The dice of the real careless games are not those that the level was tuned with.
constexpr int kTuningStream = 1000;
constexpr int kGoodStream = 100'000;

float degreesOf(int shot) {
    return static_cast<float>(shot) / kTenths;
}

int randomShot(Dice& dice) {
    return dice.between(kLowestShot, kHighestShot);
}

/// Higher is better: few hits left to make, the fewer the nearer the dead line, and many points.
double promise(const Forecast& game, int highestNumber) {
    constexpr double kDecisive = 1e6;
    constexpr double kUrgency = 60;
    constexpr double kBurdenOfStanding = 0.3;
    double burden = 0;
    for (int depth = 0; depth < field::kSafeRows; ++depth) {
        const double volleysLeft = field::kSafeRows - depth;
        for (const Forecast::Cell& brick : game.rows[depth]) {
            if (brick.hits > 0)
                burden += (kBurdenOfStanding + static_cast<double>(brick.hits) / highestNumber) *
                          (1 + kUrgency / (volleysLeft * volleysLeft));
        }
    }
    return kDecisive * (game.won() - game.lost) + kGreed * game.score - burden;
}

int chooseShot(const Forecast& view, int highestNumber, int angles, Dice& dice) {
    const int spacing = (kHighestShot - kLowestShot) / angles;
    int best = kLowestShot;
    double bestPromise = -std::numeric_limits<double>::infinity();
    for (int shot = kLowestShot + dice.below(spacing); shot <= kHighestShot; shot += spacing) {
        Forecast trial = view;
        trial.shoot(degreesOf(shot), dice);
        if (const double value = promise(trial, highestNumber); value > bestPromise) {
            bestPromise = value;
            best = shot;
        }
    }
    return best;
}

int mostVolleys(const DataLevel& level) {
    return static_cast<int>(parseIntGrid(level.brick_type).size()) + field::kSafeRows + kSpareVolleys;
}

/// Plays until the game is over or `aim` gives no further shot. Throws when the game outlasts its rows.
template <class Aim>
GameRecord play(const Arena& arena, const DataLevel& level, Aim aim) {
    const int volleys = mostVolleys(level);
    Match match(arena, level);
    Shots shots;
    while (!match.over()) {
        if (std::ssize(shots) >= volleys)
            throw std::runtime_error(
                fmt::format("level id {}: the game is not over after {} volleys", level.level_id, volleys));
        const std::optional<int> shot = aim(match);
        if (!shot)
            break;
        match.shoot(degreesOf(*shot));
        shots.push_back(*shot);
    }
    return {match.stars(), match.score(), shots};
}

} // namespace

GameRecord replay(const Arena& arena, const DataLevel& level, const Shots& shots) {
    auto next = shots.begin();
    return play(arena, level,
                [&](const Match&) { return next == shots.end() ? std::nullopt : std::optional(*next++); });
}

GameRecord playWell(const Arena& arena, const DataLevel& level, int games) {
    GameRecord best;
    for (int game = 0; game < games && best.stars < kMostStars; ++game) {
        Dice dice(level.level_id, kGoodStream + game);
        const GameRecord record = play(arena, level, [&](const Match& match) {
            return chooseShot(match.view(), level.level_maxvalue, kAnglesPerGame * (game + 1), dice);
        });
        if (record.stars > 0 && record.score > best.score)
            best = record;
    }
    return best;
}

int carelessWins(const Arena& arena, const DataLevel& level, int games) {
    int wins = 0;
    for (int game = 0; game < games; ++game) {
        Dice dice(level.level_id, game + 1);
        wins += play(arena, level, [&](const Match&) { return randomShot(dice); }).stars > 0;
    }
    return wins;
}

bool seemsAsEasyAs(const DataLevel& level, double share) {
    // Games go on until the wins are this far ahead of the share or behind it.
    constexpr double kClearLead = 3.5;
    // Where losses are rare, it takes many games to see any.
    constexpr double kNearlyAll = 0.85;
    const int mostGames = share > kNearlyAll ? 400 : 60;
    const Forecast opening(level);
    double lead = 0;
    for (int game = 0; game < mostGames && std::abs(lead) < kClearLead; ++game) {
        Dice dice(level.level_id, kTuningStream + game);
        Forecast forecast = opening;
        while (!forecast.over())
            forecast.shoot(degreesOf(randomShot(dice)), dice);
        lead += forecast.won() - share;
    }
    return lead >= 0;
}

} // namespace tavorin
