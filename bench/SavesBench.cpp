// What a last good copy of the saves costs, with the store of a game played to its end: every level won with
// a score, every record written. Times are wall-clock, since most of a copy is the wait for the disk.
//
//   LastGoodCopy    a check of the file, SQLite's backup into a draft, its sync and the rename. It runs once
//   at
//                   the start and then at most once a minute, on a thread of its own, so no frame waits for
//                   it.
//   RowsOfADamagedFile  the recovery's reading of a file cut by its last page, with its copy beside it
#include "core/records/SavedState.h"
#include "platform/storage/Recovery.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

constexpr int kCoins = 4321;
constexpr int kScore = 123456;
constexpr std::size_t kPage = 4096;

Scenario playedToTheEnd() {
    std::string levels;
    for (int level = 0; level < kLevelCount; ++level)
        levels += (levels.empty() ? "" : ",") +
                  fmt::format(R"({{"level_state":2,"level_star":3,"level_score":{}}})", kScore + level);
    return withCoins(kCoins, {.saved = {{"DataGameLevelsName", "[" + levels + "]"}}});
}

/// The folder of a game that has started twice, with its saves closed.
class PlayedGame {
public:
    PlayedGame() {
        TestGame game(playedToTheEnd());
        game.restart();
        game.copySaves(folder.path());
    }
    fs::path file() const { return folder.path() / "prefs.db"; }

    TempFolder folder;
};

void lastGoodCopy(benchmark::State& state) {
    const PlayedGame played;
    platform::Database source(played.file(), platform::Database::Access::Read);
    for ([[maybe_unused]] auto iteration : state)
        platform::writeLastGoodCopy(source, played.folder.path() / "copy", savedValueReads);
    state.counters["bytes"] = static_cast<double>(fs::file_size(played.file()));
}
BENCHMARK(lastGoodCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void rowsOfADamagedFile(benchmark::State& state) {
    const PlayedGame played;
    fs::resize_file(played.file(), fs::file_size(played.file()) - kPage);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(
            platform::recover(played.file(), played.folder.path() / "prefs.db.good", savedValueReads));
}
BENCHMARK(rowsOfADamagedFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tavorin::test
