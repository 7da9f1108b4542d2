/*
 * Checks the tools that generate and verify levels by playing them, and the worker processes they
 * run in. Match plays the real game scene inside an Arena, and Forecast computes the same volleys
 * without it; the first test compares the two. Further tests prove levels by their stored
 * solutions or by a search, and run the command line over small level sets to see which ids it
 * reports. The Workers tests cover a worker that hangs, throws, dies or inherits unwritten output.
 */
#include "app/GameScene.h"
#include "engine/scene/Scene.h"
#include "gameplay/board/Borders.h"
#include "platform/storage/Files.h"
#include "platform/system/Workers.h"
#include "support/Play.h"
#include "tools/cli/CommandLine.h"
#include "tools/levels/Dice.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Verifier.h"
#include "tools/levels/players/Players.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tavorin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using namespace std::chrono_literals;

/// Takes the dead line away as soon as it appears, so that bricks that are not broken go on for good.
struct DeadLineCutter final : Behaviour {
    // Looks again in each frame, because a dead line may be added while the game runs.
    void onUpdate() override {
        for (UIDeadLineCheckLevel* line : scene().root().getAll<UIDeadLineCheckLevel>())
            line->node().setActive(false);
    }
};

void buildGameWithoutEnd(const std::filesystem::path& levelDatabase) {
    // The scene has to be built first, as the cutter is hung on its root.
    buildGameScene(levelDatabase);
    scene().root().addChild("DeadLineCutter").add<DeadLineCutter>();
}

int runLevelTools(const platform::TempFolder& project, std::vector<std::string> words,
                  const GameSceneBuilder& builder = buildGameScene) {
    words.insert(words.begin(), {"tools", "--project", project.path()});
    // The pointers are taken after the insert, which may move the strings, and stay valid while
    // words is left alone.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    return runTools(static_cast<int>(arguments.size()), arguments.data(), builder);
}

TEST(LevelPlayers, TheForecastPlaysLikeTheGame) {
    const Arena arena(buildGameScene);
    const DataLevel level = levelOf({"9 9 9 B4 9 9 9 R7 9 9 9", "F9 . | . C6 9 X8 . - . T9",
                                     "L9 . . split . + . shield . # J9", ". . . . . . . . . . ."},
                                    6, 300);
    constexpr int kAngles = 20;
    int alike = 0;
    for (int index = 0; index < kAngles; ++index) {
        // Twenty angles from 11 to 163 degrees. Each gets a new match, forecast and dice, so a
        // difference in one volley cannot carry over to the next.
        const auto angle = static_cast<float>(11 + 8 * index);
        Match match(arena, level);
        Forecast forecast(level);
        Dice dice(0);
        match.shoot(angle);
        forecast.shoot(angle, dice);

        // Reads the real game's state in the forecast's own form, so the two can be compared field
        // by field. A volley counts as alike only if score, balls and bricks are equal and the
        // launch points lie less than 2 apart.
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

    // Without its last shot the stored solution no longer earns its stars, so the verifier has to
    // search for another.
    levels[0].solution.pop_back();
    const Verdict searched = verifyLevels(levels, arena, batch, 0).at(0);
    EXPECT_EQ(searched.stars, 3);
    EXPECT_TRUE(searched.searched);
}

TEST(LevelPlayers, VerifyFailsNamingTheLevelsThatAreLostOrShortOfStars) {
    const platform::TempFolder project;
    // The levels have one ball against a brick of 9999, five balls against a brick of 1, and that
    // same easy brick with a score of 300 to reach. The first is lost, the second passes and the
    // third is won but falls short of stars.
    std::vector<ProvenLevel> levels{
        {levelOf({"9999"}, 1, 3, 0)}, {levelOf({"1"}, 5, 9, 1)}, {levelOf({"1"}, 5, 300, 2)}};
    // The colour table borrows the type table's text, which has the right number of rows and
    // cells.
    for (ProvenLevel& each : levels)
        each.level.brick_colorhex = each.level.brick_type;
    writeLevelSet(levels, project.path() / "levels");

    const auto verify = [&](const std::string& from, const std::string& to) {
        return runLevelTools(project, {"levels", "verify", "--from", from, "--to", to, "--careless", "0"});
    };
    // Level 1 passes alone, so the failure over the range 0 to 2 must come from its neighbours.
    EXPECT_EQ(verify("1", "1"), EXIT_SUCCESS);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(verify("0", "2"), EXIT_FAILURE);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("level id 0, 2\n"));
}

TEST(LevelPlayers, AGameThatOutlastsItsRowsFailsNamingTheLevel) {
    const platform::TempFolder project;
    // One ball cannot break the second level's brick, nor can it reach the missing dead line.
    std::vector<ProvenLevel> levels{{levelOf({"1"}, 1, 3, 0)}, {levelOf({"9999"}, 1, 3, 1)}};
    for (ProvenLevel& each : levels)
        each.level.brick_colorhex = each.level.brick_type;
    writeLevelSet(levels, project.path() / "levels");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runLevelTools(project, {"levels", "verify", "--careless", "0"}, buildGameWithoutEnd),
              EXIT_FAILURE);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                HasSubstr("level id 1: the game is not over after 18 volleys"));
}

TEST(Workers, KillAndReapAWorkerThatOutlivesTheDeadlineAndNameItsLevel) {
    const platform::TempFolder folder;
    const std::filesystem::path pidFile = folder.path() / "pid";
    // Two workers for three ids, so other jobs run beside the one that hangs. The deadline of 200
    // ms is the 0.2 s in the message.
    const Batch batch{.ids = {4, 7, 9}, .workers = 2, .deadline = 200ms};
    const auto hangOnSeven = [&](int id) {
        if (id == 7) {
            // The file carries the process id out of the worker, which shares no memory with the
            // test. The endl writes it out before the endless pause.
            std::ofstream(pidFile) << ::getpid() << std::endl;
            for (;;)
                ::pause();
        }
        return std::vector<int>{id};
    };
    EXPECT_THAT([&] { batch.run("Hanging", hangOnSeven); },
                ThrowsMessage<std::runtime_error>(HasSubstr("level id 7: not done in 0.2 s")));

    pid_t worker = 0;
    std::ifstream(pidFile) >> worker;
    // kill with 0 or a negative number would address a process group, so a failed read must stop
    // the test here.
    ASSERT_GT(worker, 0);
    // A zombie would still take the signal.
    EXPECT_EQ(::kill(worker, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(Workers, ReportAJobThatThrowsOrDies) {
    const auto runWith = [](void (*third)()) {
        return [third] {
            // The comma runs third and then yields an empty string, so both branches have the same
            // type. Job 2 is the third of five, as jobs count from 0.
            const auto work = [third](int job) { return job == 2 ? third(), "" : "done"; };
            platform::runInWorkers(
                5, 2, work, [](int, const std::string&) {}, 1min);
        };
    };
    EXPECT_THAT(runWith([] { throw std::runtime_error("no luck"); }),
                ThrowsMessage<std::runtime_error>(HasSubstr("no luck")));
    // _Exit ends the worker without an exception or an answer, so the parent can report just the
    // number of the job.
    EXPECT_THAT(runWith([] { std::_Exit(1); }), ThrowsMessage<std::runtime_error>(HasSubstr("job 2")));
    // The worker answers instead of returning into the caller's code with a copy of the whole process.
    EXPECT_THAT(runWith([] { throw 2; }), ThrowsMessage<std::runtime_error>(HasSubstr("not an exception")));
}

TEST(Workers, LeaveWhatTheParentHasNotYetWrittenOutToTheParent) {
    const platform::TempFolder folder;
    const std::filesystem::path file = folder.path() / "out";
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(out);
    // Held back until the flush below, and copied into each worker with the rest of the process.
    std::setvbuf(out, nullptr, _IOFBF, BUFSIZ);
    std::fputs("once\n", out);
    // Both workers start with a copy of the buffered line. If a worker flushed its copy on
    // leaving, the file would hold the line more than once.
    platform::runInWorkers(
        2, 2, [](int) { return std::string(); }, [](int, const std::string&) {}, 1min);
    std::fclose(out);
    EXPECT_EQ(platform::readFile(file), "once\n");
}

} // namespace
} // namespace tavorin::test
