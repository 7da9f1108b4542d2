/*
 * Replays each level's stored solution, searches for a new one if it falls short of three stars,
 * and lets the careless player try the level too. The games run through the batch, whose answers
 * are plain lists of integers that are turned back into verdicts afterwards. The report then sums
 * the verdicts up by ranges of ids.
 */
#include "tools/levels/Verifier.h"

#include "tools/levels/design/Curve.h"
#include "tools/levels/players/Players.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {
namespace {

constexpr int kGamesToSearch = 12;
/// Ten levels are too small a sample otherwise.
constexpr int kGentleGamesFactor = 10;

// Takes ids from first up to but not including end, and prints them counted from 1: 0 and 10
// become 1-10.
std::string reportLine(const std::vector<Verdict>& verdicts, int first, int end) {
    int carelessGames = 0;
    int threeStars = 0;
    int searched = 0;
    std::vector<int> volleys;
    double carelessShare = 0;
    for (const Verdict& verdict : verdicts) {
        if (verdict.id < first || verdict.id >= end)
            continue;
        threeStars += verdict.stars == kMostStars;
        searched += verdict.searched;
        volleys.push_back(verdict.volleys);
        carelessGames += verdict.carelessGames;
        // Each level weighs the same, however many games it had: 18 wins of 20 and 1 of 2 average
        // to 70 %, not 19 of 22. The floor of 1 avoids dividing by zero when no games were asked
        // for.
        carelessShare += static_cast<double>(verdict.carelessWins) / std::max(verdict.carelessGames, 1);
    }
    if (volleys.empty())
        return "";
    // Sorting puts the least first, the most last and the median in the middle; of four levels,
    // the third is taken.
    std::ranges::sort(volleys);
    const std::string careless =
        carelessGames == 0
            ? "-"
            : fmt::format("{:3.0f} % of {}", 100 * carelessShare / static_cast<double>(volleys.size()),
                          carelessGames);
    return fmt::format("{:>4}-{:<4}  {:>7}/{:<3}  {:>8}  {:>10} {:>3} {:>3}  {}\n", first + 1, end,
                       threeStars, volleys.size(), searched, volleys.front(), volleys[volleys.size() / 2],
                       volleys.back(), careless);
}

} // namespace

std::vector<Verdict> verifyLevels(const std::vector<ProvenLevel>& levels, const Arena& arena,
                                  const Batch& batch, int carelessGames) {
    const auto answers = batch.run("Verifying", [&](int id) -> std::vector<int> {
        const auto& [level, solution] = levels.at(id);
        GameRecord record = replay(arena, level, solution);
        const bool searched = record.stars < kMostStars;
        if (searched)
            record = playWell(arena, level, kGamesToSearch);
        // With 2 games asked for, ids 0 to 9 get 20 each and id 10 gets 2.
        const int games = carelessGames * (id < kGentleLevels ? kGentleGamesFactor : 1);
        // The order here is the order in which the loop below reads the answer by index.
        return {id,       record.stars, static_cast<int>(record.shots.size()),
                searched, games,        carelessWins(arena, level, games)};
    });
    std::vector<Verdict> verdicts;
    verdicts.reserve(answers.size());
    for (const std::vector<int>& answer : answers)
        verdicts.push_back({answer[0], answer[1], answer[2], answer[3] != 0, answer[4], answer[5]});
    return verdicts;
}

std::string packReport(const std::vector<Verdict>& verdicts) {
    std::string report = "   levels  three stars  searched  volleys min med max  careless wins\n";
    report += reportLine(verdicts, 0, kGentleLevels);
    // The gentle levels count again here, within their pack. A range without verdicts adds no
    // line.
    for (int first = 0; first < kLevelCount; first += kLevelsPerPack)
        report += reportLine(verdicts, first, first + kLevelsPerPack);
    return report;
}

} // namespace tavorin
