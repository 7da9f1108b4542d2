// Saves that another program's lock keeps out while the game goes to the background, flushes and quits.

#include "core/records/SavedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Database;
using platform::Preferences;

/// Long enough that nothing in a test outlasts it by chance.
constexpr std::chrono::milliseconds kLongPatience{20000};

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

} // namespace
} // namespace tavorin::test
