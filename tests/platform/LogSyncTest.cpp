// Saves reach the disk soon after they return, through a sync that no frame waits for: one for each round of
// commits, each of them whole.

#include "platform/storage/LogSync.h"

#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavorin::test {
namespace {

using namespace std::chrono_literals;
using platform::Durability;
using platform::Preferences;
using platform::SyncedLog;
using Clock = std::chrono::steady_clock;

/// Long enough for any disk.
constexpr auto kPatience = 10s;

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

std::uint32_t bigEndianAt(const std::array<unsigned char, 24>& bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24U) | (std::uint32_t{bytes[offset + 1]} << 16U) |
           (std::uint32_t{bytes[offset + 2]} << 8U) | std::uint32_t{bytes[offset + 3]};
}

/// Whether the log ends with a whole commit: its last frame is one, or it holds none.
bool endsWithACommit(int descriptor) {
    struct stat status {};
    std::array<unsigned char, 24> header{};
    if (::fstat(descriptor, &status) != 0 || status.st_size < 32)
        return true;
    if (::pread(descriptor, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
        return false;
    const off_t frame = 24 + static_cast<off_t>(bigEndianAt(header, 8));
    const off_t frames = (status.st_size - 32) / frame;
    if (frames == 0 || (status.st_size - 32) % frame != 0)
        return frames == 0 && status.st_size == 32;
    if (::pread(descriptor, header.data(), header.size(), 32 + (frames - 1) * frame) !=
        static_cast<ssize_t>(header.size()))
        return false;
    return bigEndianAt(header, 4) != 0;
}

bool logEndsWithACommit(const std::filesystem::path& log) {
    const int descriptor = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
    const bool whole = descriptor >= 0 && endsWithACommit(descriptor);
    ::close(descriptor);
    return whole;
}

/// What the syncs of logs and their folders found, while one of these is installed.
struct Sync {
    bool folder;
    bool logWhole;
    pid_t thread;
    Clock::time_point began;
};

std::mutex gSyncsMutex;
std::vector<Sync> gSyncs;
/// How long each sync of a log takes at least.
std::atomic<Clock::duration> gSlowness{};
std::atomic<bool> gFailLogs{false};
std::atomic<bool> gFailFolders{false};

int recordingSync(int descriptor) {
    const bool folder = isFolder(descriptor);
    const Sync sync{folder, folder || endsWithACommit(descriptor), ::gettid(), Clock::now()};
    {
        const std::lock_guard lock(gSyncsMutex);
        gSyncs.push_back(sync);
    }
    if (!folder)
        std::this_thread::sleep_for(gSlowness.load());
    if (folder ? gFailFolders.load() : gFailLogs.load()) {
        errno = EIO;
        return -1;
    }
    return ::fsync(descriptor);
}

/// Syncs through the recording call while it lives, failing or slowed as it is told.
class RecordedSyncs {
public:
    RecordedSyncs() { platform::syncLogsThrough(recordingSync); }
    ~RecordedSyncs() {
        platform::syncLogsThrough(nullptr);
        gSlowness = Clock::duration{};
        gFailLogs = false;
        gFailFolders = false;
        const std::lock_guard lock(gSyncsMutex);
        gSyncs.clear();
    }
    RecordedSyncs(const RecordedSyncs&) = delete;
    RecordedSyncs& operator=(const RecordedSyncs&) = delete;

    std::vector<Sync> all() const {
        const std::lock_guard lock(gSyncsMutex);
        return gSyncs;
    }
    std::vector<Sync> ofLogs() const {
        std::vector<Sync> logs = all();
        std::erase_if(logs, [](const Sync& sync) { return sync.folder; });
        return logs;
    }
    void clear() const {
        const std::lock_guard lock(gSyncsMutex);
        gSyncs.clear();
    }
};

/// How often the thread has given up its core: each wait for a wake-up, or for the disk, is one.
long switchesOf(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:"))
            return std::stol(line.substr(line.find(':') + 1));
    }
    return -1;
}

void save(Preferences& preferences, int coins, Durability durability = Durability::Soon) {
    preferences.setInt("coins", coins);
    preferences.flush(durability);
}

TEST(LogSync, EverySaveIsSyncedSoonAfterItReturnsOnAThreadOfItsOwn) {
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const RecordedSyncs syncs;
    for (int coins = 1; coins <= 3; ++coins) {
        const std::size_t before = syncs.ofLogs().size();
        save(preferences, coins);
        EXPECT_TRUE(platform::logsSyncedWithin(kPatience)) << "save " << coins;
        EXPECT_GT(syncs.ofLogs().size(), before) << "save " << coins;
    }
    for (const Sync& sync : syncs.all())
        EXPECT_NE(sync.thread, ::gettid());
}

TEST(LogSync, ASaveIsNotDurableUntilItsLogAndTheFolderOfANewLogAreSynced) {
    for (std::atomic<bool>* failing : {&gFailLogs, &gFailFolders}) {
        const bool folders = failing == &gFailFolders;
        const TempFolder folder;
        const RecordedSyncs syncs;
        *failing = true;
        // The store's log is new, so that its name is durable only once the folder is synced.
        Preferences preferences(folder.path() / "prefs.db");
        save(preferences, 1);
        EXPECT_FALSE(platform::logsSyncedWithin(SyncedLog::kLongestWait * 3)) << "folders fail: " << folders;
        *failing = false;
        EXPECT_TRUE(platform::logsSyncedWithin(kPatience)) << "folders fail: " << folders;
        EXPECT_TRUE(std::ranges::any_of(syncs.all(), [](const Sync& sync) { return sync.folder; }));
    }
}

TEST(LogSync, ARoundOfSavesWakesTheSyncerOnceAndIsSyncedOnce) {
    constexpr int kSaves = 20;
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const RecordedSyncs syncs;
    save(preferences, 0);
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const pid_t syncer = syncs.all().at(0).thread;
    syncs.clear();

    const long before = switchesOf(syncer);
    for (int coins = 1; coins <= kSaves; ++coins)
        save(preferences, coins);
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    // A save writes a few pages to the log: a wake-up at each write would be several for each save. Here it
    // is woken once for the round, wakes once at its end, and waits for the disk a few times, five or six in
    // all.
    EXPECT_LE(switchesOf(syncer) - before, 12) << "for " << kSaves << " saves";
    // Saves that take longer than a round on a busy machine make two.
    EXPECT_GE(syncs.ofLogs().size(), 1U);
    EXPECT_LE(syncs.ofLogs().size(), 2U);
}

TEST(LogSync, ASyncNeverFindsATransactionHalfWritten) {
    const TempFolder folder;
    platform::Database database(folder.path() / "store.db", platform::Database::Access::Create);
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("PRAGMA synchronous = NORMAL");
    // So small a cache that a transaction writes most of its pages to the log before it commits.
    database.execute("PRAGMA cache_size = 2");
    database.execute("CREATE TABLE rows (value TEXT)");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const RecordedSyncs syncs;
    database.transaction([&] {
        for (int row = 0; row < 40; ++row)
            database.execute("INSERT INTO rows VALUES (?)",
                             {std::string(3000, static_cast<char>('a' + row % 26))});
        EXPECT_FALSE(logEndsWithACommit(folder.path() / "store.db-wal")) << "nothing is half written";
        // Longer than any round, which a write must not start.
        std::this_thread::sleep_for(SyncedLog::kLongestWait * 3);
        database.execute("INSERT INTO rows VALUES ('last')");
    });
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    ASSERT_FALSE(syncs.ofLogs().empty());
    for (const Sync& sync : syncs.ofLogs())
        EXPECT_TRUE(sync.logWhole);
}

TEST(LogSync, ASaveIsSyncedWithinTheLongestWaitOfItsReturnAndOneSyncOrTwoWhenOneIsUnderWay) {
    constexpr auto kSlowSync = 400ms;
    // For the scheduler of a busy machine.
    constexpr auto kLeeway = 150ms;
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const RecordedSyncs syncs;
    gSlowness = kSlowSync;
    const auto durableAfter = [&preferences](int coins) {
        save(preferences, coins);
        const auto returned = Clock::now();
        EXPECT_TRUE(platform::logsSyncedWithin(kPatience));
        return Clock::now() - returned;
    };

    // One made during the round that an earlier one began.
    save(preferences, 1);
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(durableAfter(2), SyncedLog::kLongestWait + kSlowSync + kLeeway);

    // One made while that round's sync is under way, which it may have missed.
    const std::size_t before = syncs.ofLogs().size();
    save(preferences, 3);
    while (syncs.ofLogs().size() == before)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_LE(durableAfter(4),
              std::max<Clock::duration>(SyncedLog::kLongestWait, kSlowSync) + kSlowSync + kLeeway);
}

TEST(LogSync, ASaveDueWhenConvenientWaitsForTheLazyWaitOrASaveDueSoon) {
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const RecordedSyncs syncs;
    save(preferences, 1, Durability::WhenConvenient);
    EXPECT_FALSE(platform::logsSyncedWithin(SyncedLog::kLongestWait * 3));
    EXPECT_TRUE(syncs.ofLogs().empty());
    save(preferences, 2);
    EXPECT_TRUE(platform::logsSyncedWithin(SyncedLog::kLazyWait / 2));

    save(preferences, 3, Durability::WhenConvenient);
    const auto returned = Clock::now();
    EXPECT_TRUE(platform::logsSyncedWithin(SyncedLog::kLazyWait + kPatience));
    EXPECT_GE(Clock::now() - returned, SyncedLog::kLazyWait - SyncedLog::kLongestWait);
    EXPECT_EQ(syncs.ofLogs().size(), 2U);
}

} // namespace
} // namespace tavorin::test
