// What a player would feel of the whole game at 720x1280, without the graphics driver. Times are the
// thread's own, in milliseconds.
//
//   HeaviestLevels  the 99th-percentile frame takes at most a quarter of a 60 Hz frame (4.17 ms)
//   StillScreen     draws no frames, but for a clock's ticks, and takes under 2 % of a core
//   StillSyncs      thirty seconds of level select left alone, paced as the main loop paces frames: its free
//                   gift's countdown saves each second, and the log is synced at most six times
//   StartUp         the work is done inside the loading screen's count of two seconds
//   LongSession     the heap stays under 40 MB and does not grow from the 10th level to the 100th
#include "TimedFrames.h"
#include "app/GameScene.h"
#include "core/levels/DataLevelManager.h"
#include "core/stores/DataProgressLevel.h"
#include "gameplay/Field.h"
#include "platform/storage/LogSync.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/results/UILevelWin.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace tavorin::bench {
namespace {

using test::TestGame;

constexpr double kFrameMilliseconds = 1000.0 / 60;

/// Shoots until the level is cleared. Rows that come near the line are cut, so no aim loses.
void winLevel(TestGame& game, TimedFrames& frames, bool withExtraBalls) {
    constexpr std::array kAims{67.0F, 152.0F, 21.0F, 104.0F, 38.0F, 165.0F, 81.0F};
    UIGameLevel& screen = *game.control().uiGameLevel;
    Board& board = screen.GetBoard();
    for (std::size_t volley = 0;; ++volley) {
        frames.runUntil([&] {
            if (screen.GetPauseState() && !screen.GetBoardFinishGame())
                screen.topmost().Close(false);
            return screen.GetBoardFinishGame() || !screen.mShooter->IsBusy();
        });
        if (screen.GetBoardFinishGame())
            break;
        if (const auto lowest = board.GetLowestBrickRow();
            lowest && board.mCurrentFloorIndex - *lowest >= field::kSafeRows - 1) {
            frames.run([&] { board.BricksCutRow(); });
            continue;
        }
        screen.isAddedBalls = withExtraBalls;
        frames.run([&] { test::aim(game, kAims[volley % kAims.size()]); });
        frames.run([&] { game.release(); });
        screen.mShooter->SpeedUp();
    }
    frames.runUntil([] { return TestGame::find<UILevelWin>() != nullptr; });
    frames.runFor(3);
}

std::vector<DataLevel> shippedLevels() {
    const TestGame game;
    return DataLevelManager::Instance().GetAllLevelData();
}

/// Balls times filled cells.
std::ptrdiff_t weightOf(const DataLevel& level) {
    std::ptrdiff_t cells = 0;
    for (const std::vector<int>& row : parseIntGrid(level.brick_type))
        cells += std::ssize(row) - std::ranges::count(row, cell::kEmpty);
    return cells * (level.ball_count + Shooter::kExtraBalls);
}

/// Each level is played to its win dialog with the extra balls in every volley, at double speed. The
/// percentile is that of the worst level.
void HeaviestLevels(benchmark::State& state) {
    std::vector<DataLevel> levels = shippedLevels();
    std::ranges::stable_sort(levels, std::greater(), weightOf);
    levels.resize(static_cast<std::size_t>(state.range()));

    auto& counters = state.counters;
    for ([[maybe_unused]] auto _ : state) {
        for (const DataLevel& level : levels) {
            TestGame game(test::experienced(test::withProgress(level.level_id)));
            TimedFrames frames(game);
            test::startLevel(game, level);
            frames.run();
            frames.times.clear();
            winLevel(game, frames, true);
            counters["frames"] += static_cast<double>(frames.times.size());
            counters["longest"] = std::max<double>(counters["longest"], frames.percentile(1));
            if (frames.percentile(0.99) > counters["p99"]) {
                counters["p99"] = frames.percentile(0.99);
                counters["p99.9"] = frames.percentile(0.999);
                counters["median"] = frames.percentile(0.5);
                counters["level"] = level.level_id + 1;
            }
        }
    }
}
BENCHMARK(HeaviestLevels)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

/// Ten seconds of a screen that has been left alone for ten.
void StillScreen(benchmark::State& state, void (*open)(TestGame&)) {
    constexpr double kSeconds = 10;
    TestGame game(test::experienced(test::withProgress(20)));
    open(game);
    TimedFrames frames(game);
    frames.runFor(kSeconds);
    frames.times.clear();
    frames.drawn = 0;
    for ([[maybe_unused]] auto _ : state)
        frames.runFor(kSeconds);
    state.counters["drawn"] = frames.drawn;
    state.counters["corePercent"] =
        100 * std::reduce(frames.times.begin(), frames.times.end()) / (kSeconds * 1000);
}
BENCHMARK_CAPTURE(StillScreen, home, [](TestGame&) {})->Iterations(1);
BENCHMARK_CAPTURE(StillScreen, levelSelect, [](TestGame& game) { game.tap("Play"); })->Iterations(1);
BENCHMARK_CAPTURE(StillScreen, level, [](TestGame& game) {
    test::startLevel(game, DataLevelManager::Instance().GetAllLevelData().back());
    test::playVolley(game);
})->Iterations(1);

std::atomic<int> gSyncs{0};

int countedSync(int descriptor) {
    ++gSyncs;
    return ::fsync(descriptor);
}

/// The syncs of logs and of their folders, beside the frames drawn, in real time.
void StillSyncs(benchmark::State& state) {
    constexpr double kSeconds = 30;
    TestGame game(test::experienced(test::withProgress(20)));
    game.tap("Play");
    TimedFrames frames(game);
    frames.runFor(1);
    // What opening the screen saved is synced before the count begins.
    platform::logsSyncedWithin(platform::SyncedLog::kLazyWait * 2);
    frames.drawn = 0;
    gSyncs = 0;
    platform::syncLogsThrough(countedSync);
    for ([[maybe_unused]] auto _ : state)
        frames.runInRealTime(kSeconds);
    platform::syncLogsThrough(nullptr);
    state.counters["syncs"] = gSyncs.load();
    state.counters["drawn"] = frames.drawn;
}
BENCHMARK(StillSyncs)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// For a player with that many levels won. A frame that overruns delays the next, as in the main loop.
void StartUp(benchmark::State& state) {
    constexpr int kComplete = 100;
    for ([[maybe_unused]] auto _ : state) {
        test::TestEngine game(state.range() > 0 ? test::withProgress(static_cast<int>(state.range()))
                                                : test::Scenario());
        TimedFrames frames(game);
        const auto elapsed = [&frames] {
            return std::transform_reduce(frames.times.begin(), frames.times.end(), 0.0, std::plus(),
                                         [](double time) { return std::max(time, kFrameMilliseconds); });
        };
        frames.run([&] {
            buildGameScene(shippedLevelDatabase());
            game.frames();
        });
        frames.runUntil([] { return TestGame::control().mLoadingProgress == kComplete; });
        state.counters["doneAfter"] = elapsed();
        state.counters["work"] = std::reduce(frames.times.begin(), frames.times.end());
        state.counters["longest"] = frames.percentile(1);
    }
}
BENCHMARK(StartUp)->Arg(0)->Arg(999)->Iterations(1)->Unit(benchmark::kMillisecond);

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The pools grow to fit the largest level yet. Copies of one level leave only what would be a leak.
std::vector<DataLevel> copiesOfOneLevel() {
    std::vector<DataLevel> levels(2 * kLevelsPerPack, shippedLevels().at(kLevelsPerPack / 2));
    for (int id = 0; DataLevel & level : levels)
        level.level_id = id++;
    return levels;
}

/// A hundred levels in a row, through their dialogs.
void LongSession(benchmark::State& state, std::vector<DataLevel> (*levels)()) {
    TestGame game(test::experienced(), levels());
    TimedFrames frames(game);
    test::startLevel(game, DataLevelManager::Instance().GetAllLevelData().front());

    auto& counters = state.counters;
    int played = 0;
    for ([[maybe_unused]] auto _ : state) {
        frames.runFor(1);
        winLevel(game, frames, false);
        counters["longest"] = std::max<double>(counters["longest"], frames.percentile(1));
        frames.times = std::vector<double>();
        game.log.clear();
        counters["mostMB"] = std::max<double>(counters["mostMB"], heapMegabytes());
        if (++played == 10 || played == 50 || played == 100)
            counters["MBat" + std::to_string(played)] = heapMegabytes();

        UILevelWin& win = *TestGame::find<UILevelWin>();
        frames.runUntil([&win] {
            if (!win.GetFloatSonDialog().empty())
                win.topmost().Close(false);
            return win.GetFloatSonDialog().empty();
        });
        win.Next();
        frames.runUntil([] { return TestGame::find<UITipGameLevel>() != nullptr; });
        frames.runFor(1);
        game.tap("Play");
    }
    counters["won"] = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0);
}
BENCHMARK_CAPTURE(LongSession, shipped, shippedLevels)->Iterations(100);
BENCHMARK_CAPTURE(LongSession, oneLevel, copiesOfOneLevel)->Iterations(100);

} // namespace
} // namespace tavorin::bench
