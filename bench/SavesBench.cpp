// What the saves cost, with the store of a game played to its end: every level won with a score, every
// record written. Times are wall-clock, since most of a copy is the wait for the disk.
//
//   lastGoodCopy          a check of the file, SQLite's backup into a draft, the check of the draft's rows,
//                         its sync and the rename. It runs once at the start and then at most once a minute,
//                         on a thread of its own, so no frame waits for it.
//   checksumOfTheLevels   the checksum of a save of the level list, which every win writes
//   aSaveOfTheLevels      a whole flush of that save, with its sequence and checksum, into the log, and the
//                         times that a thread of the process gave up its core for each save: the log's
//                         syncer is woken once for a round of saves, not at each write
//   readingTheRows        what a start did before it checked the store: SQLite's reading of every row
//   checkAtTheStart       what a start does now before it trusts the store: every version of every entry in
//                         the file, its pages and its log, and in the copy, each newest one read as its
//                         record
//   rowsOfADamagedFile    the recovery of a file cut by its last page, with its copy beside it
//   rowsOfADamaged1MbFile the same for a store that has grown to a megabyte
#include "core/records/SavedState.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Recovery.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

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

void checksumOfTheLevels(benchmark::State& state) {
    const std::string levels = playedToTheEnd().saved.at("DataGameLevelsName");
    std::int64_t sequence = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(platform::rowChecksum("DataGameLevelsName", levels, ++sequence));
    state.counters["bytes"] = static_cast<double>(levels.size());
}
BENCHMARK(checksumOfTheLevels)->Unit(benchmark::kMicrosecond);

/// Of every thread of the process.
long voluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

void aSaveOfTheLevels(benchmark::State& state) {
    const PlayedGame played;
    platform::Preferences preferences(played.file(), savedValueReads);
    std::string levels = playedToTheEnd().saved.at("DataGameLevelsName");
    const long before = voluntarySwitches();
    for ([[maybe_unused]] auto iteration : state) {
        // One more point on the first level, as a replay might give.
        levels[levels.find(R"("level_score":)") + 14] ^= 1;
        preferences.setString("DataGameLevelsName", levels);
        preferences.flush();
    }
    state.counters["bytes"] = static_cast<double>(levels.size());
    state.counters["switches"] = benchmark::Counter(static_cast<double>(voluntarySwitches() - before),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(aSaveOfTheLevels)->Unit(benchmark::kMicrosecond)->UseRealTime();

void readingTheRows(benchmark::State& state) {
    const PlayedGame played;
    for ([[maybe_unused]] auto iteration : state) {
        platform::Database database(played.file(), platform::Database::Access::Read);
        database.query("SELECT * FROM prefs", {},
                       [](const platform::SqlRow& row) { benchmark::DoNotOptimize(row.value("value")); });
    }
}
BENCHMARK(readingTheRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void checkAtTheStart(benchmark::State& state) {
    const PlayedGame played;
    for ([[maybe_unused]] auto iteration : state) {
        const platform::Recovery found = platform::recover(
            {.file = played.file(), .copy = played.folder.path() / "prefs.db.good"}, savedValueReads);
        if (!found.fileSound)
            state.SkipWithError("the played store does not check out");
    }
}
BENCHMARK(checkAtTheStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void rowsOfADamagedFile(benchmark::State& state, std::size_t extraBytes) {
    const PlayedGame played;
    if (extraBytes > 0) {
        platform::Preferences grown(played.file(), savedValueReads);
        constexpr std::size_t kEntry = 50000;
        for (std::size_t entry = 0; entry * kEntry < extraBytes; ++entry)
            grown.setString("Extra" + std::to_string(entry), '"' + std::string(kEntry, 'x') + '"');
        grown.flush();
    }
    {
        // Folds the log into the file, as a closed game leaves it.
        platform::Database(played.file(), platform::Database::Access::Create).execute("PRAGMA user_version");
    }
    fs::resize_file(played.file(), fs::file_size(played.file()) - kPage);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(platform::recover(
            {.file = played.file(), .copy = played.folder.path() / "prefs.db.good"}, savedValueReads));
    state.counters["bytes"] = static_cast<double>(fs::file_size(played.file()));
}
BENCHMARK_CAPTURE(rowsOfADamagedFile, played, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(rowsOfADamagedFile, grownTo1Mb, 900000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tavorin::test
