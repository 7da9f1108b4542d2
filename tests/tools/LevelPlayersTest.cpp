#include "app/GameScene.h"
#include "platform/system/Workers.h"
#include "support/Play.h"
#include "tools/cli/CommandLine.h"
#include "tools/levels/Dice.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Verifier.h"
#include "tools/levels/players/Players.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tavorin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(LevelPlayers, TheForecastPlaysLikeTheGame) {
    const Arena arena(buildGameScene);
    const DataLevel level = levelOf({"9 9 9 B4 9 9 9 R7 9 9 9", "F9 . | . C6 9 X8 . - . T9",
                                     "L9 . . split . + . shield . # J9", ". . . . . . . . . . ."},
                                    6, 300);
    constexpr int kAngles = 20;
    int alike = 0;
    for (int index = 0; index < kAngles; ++index) {
        const auto angle = static_cast<float>(11 + 8 * index);
        Match match(arena, level);
        Forecast forecast(level);
        Dice dice(0);
        match.shoot(angle);
        forecast.shoot(angle, dice);

        const Forecast real = match.view();
        alike += forecast.score == real.score && forecast.balls == real.balls &&
                 forecast.bricksLeft() == real.bricksLeft() && std::abs(forecast.launchX - real.launchX) < 2;
    }
    // A run of corners magnifies rounding, so a few volleys part ways.
    EXPECT_GE(alike, 14);
}

TEST(LevelPlayers, AGeneratedLevelIsWonByItsSolutionOrElseByANewSearch) {
    const Arena arena(buildGameScene);
    Sketch sketch = sketchOfFigure({".####.####.", ".3%%2.3%%2."});
    addFooting(sketch);
    const Batch batch{.ids = {0}};
    std::vector<ProvenLevel> levels = generateLevels({sketch}, arena, batch);

    const Verdict replayed = verifyLevels(levels, arena, batch, 0).at(0);
    EXPECT_EQ(replayed.stars, 3);
    EXPECT_FALSE(replayed.searched);

    levels[0].solution.pop_back();
    const Verdict searched = verifyLevels(levels, arena, batch, 0).at(0);
    EXPECT_EQ(searched.stars, 3);
    EXPECT_TRUE(searched.searched);
}

TEST(LevelPlayers, VerifyFailsNamingTheLevelsThatAreLostOrShortOfStars) {
    const platform::TempFolder project;
    std::vector<ProvenLevel> levels{
        {levelOf({"9999"}, 1, 3, 0)}, {levelOf({"1"}, 5, 9, 1)}, {levelOf({"1"}, 5, 300, 2)}};
    for (ProvenLevel& each : levels)
        each.level.brick_colorhex = each.level.brick_type;
    writeLevelSet(levels, project.path() / "levels");

    const auto verify = [&](std::string from, std::string to) {
        std::vector<std::string> words{"tools",  "--project", project.path(), "levels", "verify",
                                       "--from", from,        "--to",         to,       "--careless",
                                       "0"};
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        return runTools(static_cast<int>(arguments.size()), arguments.data(), buildGameScene);
    };
    EXPECT_EQ(verify("1", "1"), EXIT_SUCCESS);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(verify("0", "2"), EXIT_FAILURE);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("level id 0, 2\n"));
}

TEST(Workers, ReportAJobThatThrowsOrDies) {
    const auto runWith = [](void (*third)()) {
        return [third] {
            const auto work = [third](int job) { return job == 2 ? third(), "" : "done"; };
            platform::runInWorkers(5, 2, work, [](int, const std::string&) {});
        };
    };
    EXPECT_THAT(runWith([] { throw std::runtime_error("no luck"); }),
                ThrowsMessage<std::runtime_error>(HasSubstr("no luck")));
    EXPECT_THAT(runWith([] { std::_Exit(1); }), ThrowsMessage<std::runtime_error>(HasSubstr("job 2")));
}

} // namespace
} // namespace tavorin::test
