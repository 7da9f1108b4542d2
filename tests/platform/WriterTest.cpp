// Saves that another program's lock keeps out while the game goes to the background, flushes and quits.

#include "core/records/SavedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Database;
using platform::Preferences;

/// Long enough that nothing in a test outlasts it by chance.
constexpr std::chrono::milliseconds kLongPatience{20000};
/// What a quit is given in a test, and what a call may take past what it was given: a few of the slices in
/// which a lock is waited for, and the reading of a small store.
constexpr std::chrono::milliseconds kQuitPatience{500};
constexpr std::chrono::milliseconds kPastPatience{250};

std::chrono::milliseconds timeOf(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

/// What the background writer did, once it has ended.
platform::Unsaved backgroundResultOf(Preferences& preferences) {
    std::optional<platform::Unsaved> result;
    while (!result) {
        std::this_thread::yield();
        result = preferences.backgroundResult();
    }
    return *result;
}

/// A store that holds the level list, closed.
fs::path madeStore(const fs::path& folder) {
    fs::path file = folder / "prefs.db";
    Preferences made(file, savedValueReads);
    made.setString("levels", "[60]");
    made.flush();
    return file;
}

/// A store, and another program's write lock on it until the lock is released.
struct Locked {
    explicit Locked(const fs::path& folder) : file(folder / "prefs.db") { other.execute("BEGIN IMMEDIATE"); }
    void release() { other.execute("ROLLBACK"); }

    std::string saved(const std::string& key) const {
        std::string value;
        Database(file, Database::Access::Read)
            .query("SELECT value FROM prefs WHERE key = ?", {key},
                   [&value](const platform::SqlRow& row) { value = row.text("value"); });
        return value;
    }
    std::string note() const { return platform::readFile(file.string() + ".unsaved").value_or(""); }

    fs::path file;
    Preferences preferences{file, savedValueReads};
    Database other{file, Database::Access::Create};
};

TEST(Writer, EveryChangeReachesTheFileInOrderWhateverTripsFlushesAndQuitsComeBetween) {
    const struct {
        const char* between;
        void (*act)(Locked& store);
    } cases[]{
        {"a flush",
         [](Locked& store) {
             EXPECT_THROW(store.preferences.flush(), platform::DatabaseError) << "it did not write";
             store.release();
             // The older save may still be waiting: it must land first.
             try {
                 store.preferences.flush();
             } catch (const platform::DatabaseError&) {
                 // Written at the quit.
             }
         }},
        {"a second trip",
         [](Locked& store) {
             store.preferences.setString("skins", "[1]");
             store.preferences.flushInBackground(kLongPatience);
             EXPECT_EQ(store.note(), "coins\nskins\n") << "noted at once, since the game may be ended now";
             store.release();
         }},
        {"nothing", [](Locked& store) { store.release(); }},
    };
    for (const auto& [between, act] : cases) {
        SCOPED_TRACE(between);
        const TempFolder folder;
        Locked store(folder.path());
        store.preferences.setString("coins", "1");
        store.preferences.flushInBackground(kLongPatience);
        EXPECT_EQ(store.note(), "coins\n");
        store.preferences.setString("coins", "2");
        act(store);
        const platform::Unsaved unsaved = store.preferences.flushBeforeQuit();
        EXPECT_TRUE(unsaved.keys.empty()) << unsaved.message();
        EXPECT_EQ(store.saved("coins"), "2");
        EXPECT_EQ(store.note(), "") << "everything was written";
    }
}

TEST(Writer, AQuitGivesUpAtItsOwnDeadlineAndTheNextStartHearsOfEverythingUnwritten) {
    const TempFolder folder;
    std::optional<Locked> store(std::in_place, folder.path());
    const fs::path file = store->file;
    store->preferences.setString("coins", "1");
    store->preferences.flushInBackground(kLongPatience);
    store->preferences.setString("skins", "[1]");
    const platform::Unsaved unsaved = store->preferences.flushBeforeQuit(0ms);
    EXPECT_EQ(unsaved.keys, (std::vector<std::string>{"coins", "skins"}));
    EXPECT_NE(unsaved.reason.find("locked"), std::string::npos) << unsaved.reason;
    store.reset();
    const Preferences next(file, savedValueReads);
    EXPECT_EQ(next.unsavedInLastRun(), (std::vector<std::string>{"coins", "skins"}));
}

TEST(Writer, WritesTheSavesOfEveryTripOldestFirst) {
    const TempFolder folder;
    Locked store(folder.path());
    store.preferences.setString("quests", "[1]");
    store.preferences.setString("coins", "1");
    store.preferences.flushInBackground(kLongPatience);
    store.preferences.setString("coins", "2");
    store.preferences.flushInBackground(kLongPatience);
    store.release();
    const platform::Unsaved result = backgroundResultOf(store.preferences);
    EXPECT_TRUE(result.keys.empty()) << result.message();
    EXPECT_EQ(store.saved("quests"), "[1]") << "the first trip's save";
    EXPECT_EQ(store.saved("coins"), "2") << "the second trip's save, written last";
    EXPECT_EQ(store.note(), "");
}

TEST(Writer, TheNoteStaysWhileAnySaveThatItNamesIsUnwritten) {
    const TempFolder folder;
    Locked store(folder.path());
    store.preferences.setString("coins", "1");
    store.preferences.flushInBackground(kQuitPatience);
    // Given up at its deadline: a game ended now, without a word, must hear of the coins at its next start.
    const platform::Unsaved result = backgroundResultOf(store.preferences);
    EXPECT_EQ(result.keys, std::vector<std::string>{"coins"});
    EXPECT_EQ(store.note(), "coins\n");
    store.release();
    store.preferences.flush();
    EXPECT_EQ(store.note(), "") << "written after all";
}

// Another program's lock, which SQLite waits for as it would in play; a quit keeps its own deadline, and the
// flush that follows the background writer gets only what is left of it.
TEST(Writer, AQuitWaitsForALockNoLongerThanItsOwnPatienceWhateverWasAskedBefore) {
    const struct {
        const char* before;
        void (*act)(Preferences& preferences, const FullDisk& disk);
    } cases[]{
        {"nothing", [](Preferences&, const FullDisk&) {}},
        {"a trip that asked for longer",
         [](Preferences& preferences, const FullDisk& disk) {
             preferences.flushInBackground(kLongPatience);
             // The quit comes while the writer waits.
             disk.awaitALockWait();
         }},
    };
    for (const auto& [before, act] : cases) {
        SCOPED_TRACE(before);
        const TempFolder folder;
        const fs::path file = madeStore(folder.path());
        const FullDisk disk;
        const OtherProgram other(file, {"BEGIN IMMEDIATE"});
        Preferences preferences(file, savedValueReads);
        preferences.setString("coins", "1");
        act(preferences, disk);
        preferences.setString("skins", "[1]");
        platform::Unsaved unsaved;
        const auto took = timeOf([&] { unsaved = preferences.flushBeforeQuit(kQuitPatience); });
        EXPECT_GE(took, kQuitPatience - std::chrono::milliseconds(20)) << "it waited";
        EXPECT_LT(took, kQuitPatience + kPastPatience);
        EXPECT_EQ(unsaved.keys, (std::vector<std::string>{"coins", "skins"}));
    }
}

TEST(Writer, AStoreThatALockKeptClosedAtTheStartIsOpenedLaterAndNothingWaitsForItAgain) {
    const TempFolder folder;
    const fs::path file = madeStore(folder.path());
    std::optional<OtherProgram> other(
        std::in_place, file,
        std::vector<std::string>{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"});
    std::optional<Preferences> started;
    EXPECT_LT(timeOf([&] { started.emplace(file, savedValueReads); }),
              platform::SaveFile::kOpeningPatience + kPastPatience)
        << "one deadline for every wait of the start";
    Preferences& preferences = *started;
    ASSERT_TRUE(preferences.openFailure());
    EXPECT_EQ(preferences.getString("levels"), "[60]") << "read as it stands";
    preferences.setString("coins", "1");
    const struct {
        const char* call;
        void (*make)(Preferences& preferences);
        std::chrono::milliseconds most;
    } calls[]{
        {"a frame", [](Preferences& p) { p.tick(Preferences::kLongestRetry); }, kPastPatience},
        {"a trip to the background", [](Preferences& p) { p.flushInBackground(kLongPatience); },
         kPastPatience},
        {"a quit", [](Preferences& p) { p.flushBeforeQuit(kQuitPatience); }, kQuitPatience + kPastPatience},
    };
    for (const auto& each : calls) {
        SCOPED_TRACE(each.call);
        EXPECT_LT(timeOf([&] { each.make(preferences); }), each.most);
        EXPECT_TRUE(preferences.openFailure());
    }
    other.reset();
    preferences.tick(Preferences::kLongestRetry);
    EXPECT_FALSE(preferences.openFailure());
    // Kept in place, and nothing told: a lock is no damage.
    EXPECT_FALSE(preferences.movedAside());
    EXPECT_FALSE(preferences.lostAny());
    EXPECT_TRUE(platform::setAside(file, platform::SaveFile::kMovedAsideSuffix).empty());
    const Preferences reopened(file, savedValueReads);
    EXPECT_EQ(reopened.getString("levels"), "[60]");
    EXPECT_EQ(reopened.getString("coins"), "1");
}

} // namespace
} // namespace tavorin::test
