// The store's file through a rebuild that is cut short, a full disk, a late open and repeated damage.

#include "core/records/SavedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Nobody.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::Preferences;
using platform::SavedRow;

/// A killed game's store whose quests no longer check out: the coins were 1 at the last checkpoint and 3 in
/// the log's last save; the last good copy has coins 1 and the quests as they were saved.
struct DamagedAfterAKill {
    DamagedAfterAKill() {
        {
            Database database(file, Database::Access::Create);
            database.execute("PRAGMA journal_mode = WAL");
            database.execute("PRAGMA wal_autocheckpoint = 0");
            platform::createSavedRowTable(database);
            platform::writeSavedRow(database, coins(1, 1));
            platform::writeSavedRow(database, quests);
            database.copyTo(copy);
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            platform::writeSavedRow(database, coins(2, 3));
            platform::writeSavedRow(database, coins(3, 4));
            // One changed byte, as the file's storage gives it back.
            database.execute("UPDATE prefs SET value = '[2]' WHERE key = 'quests'");
            database.leaveLogOnClose();
        }
    }

    static SavedRow coins(int count, std::int64_t save) {
        return SavedRow::written("coins", std::to_string(count), save);
    }
    SavedRow quests = SavedRow::written("quests", std::string("[1]"), 2);
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path copy = folder.path() / "prefs.db.good";
};

/// What a finished rebuild of the store writes as its replacement.
std::string replacementOf(const DamagedAfterAKill& store) {
    const TempFolder other;
    for (const auto& entry : fs::directory_iterator(store.folder.path()))
        fs::copy_file(entry.path(), other.path() / entry.path().filename());
    { const Preferences rebuilt(other.path() / "prefs.db", savedValueReads); }
    return platform::readFile(other.path() / "prefs.db").value();
}

void linkAside(const fs::path& file) {
    fs::create_hard_link(file, file.string() + ".damaged");
    fs::create_hard_link(file.string() + "-wal", file.string() + ".damaged-wal");
}

TEST(SaveFile, ARebuildCutShortAtAnyStepIsFinishedByTheNextStartWithNothingLost) {
    const struct {
        const char* step;
        void (*cut)(const fs::path& file, const std::string& replacement);
    } steps[]{
        {"writing the replacement",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement.substr(0, replacement.size() / 2));
         }},
        {"keeping the old file aside",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement);
             linkAside(file);
         }},
        {"removing the old log",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement);
             linkAside(file);
             fs::remove(file.string() + "-wal");
             fs::remove(file.string() + "-shm");
         }},
    };
    for (const auto& [step, cut] : steps) {
        SCOPED_TRACE(step);
        const DamagedAfterAKill store;
        cut(store.file, replacementOf(store));
        {
            const Preferences preferences(store.file, savedValueReads);
            EXPECT_EQ(preferences.getString("coins"), "3");
            EXPECT_EQ(preferences.getString("quests"), "[1]");
            // The copy holds the quests' last save, and the coins came back as last saved.
            EXPECT_FALSE(preferences.lostAny());
            EXPECT_FALSE(platform::isFile(store.file.string() + ".rebuilt"));
        }
        const Preferences again(store.file, savedValueReads);
        EXPECT_FALSE(again.recovery()) << "the rebuild was finished";
        EXPECT_EQ(again.getString("coins"), "3");
    }
}

TEST(SaveFile, AFullDiskDuringARebuildLeavesTheFileAsItWasAndPlaysFromTheWinners) {
    const DamagedAfterAKill store;
    const auto before = [&] {
        return std::pair{platform::readFile(store.file), platform::readFile(store.file.string() + "-wal")};
    };
    const auto asItWas = before();
    const FullDisk disk;
    disk.leaveRoom(store.folder.path(), 0);
    {
        Preferences preferences(store.file, savedValueReads);
        EXPECT_TRUE(preferences.openFailure());
        EXPECT_TRUE(preferences.outOfSpace());
        EXPECT_EQ(preferences.getString("coins"), "3");
        EXPECT_EQ(before(), asItWas);
        EXPECT_FALSE(platform::isFile(store.file.string() + ".rebuilt"));

        disk.leaveRoom(store.folder.path(), std::size_t{4} << 20U);
        preferences.setString("skins", "[1,2]");
        preferences.flush();
        EXPECT_FALSE(preferences.openFailure());
    }
    const Preferences reopened(store.file, savedValueReads);
    EXPECT_FALSE(reopened.recovery());
    EXPECT_EQ(reopened.getString("coins"), "3");
    EXPECT_EQ(reopened.getString("skins"), "[1,2]");
}

TEST(SaveFile, AStoreThatOpensLateKeepsItsNewerEntriesAndThePlayersChanges) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        Preferences preferences(file, savedValueReads);
        preferences.setString("levels", "[60]");
        preferences.setString("coins", "1");
        preferences.flush();
    }
    {
        // The copy follows at the next start; then one more win.
        Preferences preferences(file, savedValueReads);
        preferences.setString("levels", "[61]");
        preferences.flush();
    }
    const fs::path away = folder.path() / "away.db";
    fs::rename(file, away);
    fs::create_directory(file);
    Preferences preferences(file, savedValueReads);
    ASSERT_TRUE(preferences.openFailure());
    EXPECT_EQ(preferences.getString("levels"), "[60]");

    fs::remove(file);
    fs::rename(away, file);
    preferences.setString("coins", "2");
    // As a store writes its whole record back at a start, unchanged.
    preferences.setString("levels", "[60]");
    preferences.flush();
    EXPECT_EQ(preferences.getString("levels"), "[61]");
    EXPECT_EQ(preferences.getString("coins"), "2");
    const Preferences reopened(file, savedValueReads);
    EXPECT_EQ(reopened.getString("levels"), "[61]");
    EXPECT_EQ(reopened.getString("coins"), "2");
}

TEST(SaveFile, OnlyTheNewestFewDamagedFilesAreKept) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    constexpr int kDamages = 5;
    for (int damage = 0; damage < kDamages; ++damage) {
        platform::replaceFile(file, "not a database " + std::to_string(damage));
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.movedAside());
        preferences.setString("coins", std::to_string(damage));
        preferences.flush();
    }
    const std::vector<fs::path> kept = platform::setAside(file, platform::SaveFile::kMovedAsideSuffix);
    ASSERT_EQ(kept.size(), platform::SaveFile::kMovedAsideKept);
    EXPECT_EQ(platform::readFile(kept.back()), "not a database " + std::to_string(kDamages - 1));
    EXPECT_EQ(platform::readFile(kept.front()),
              "not a database " + std::to_string(kDamages - platform::SaveFile::kMovedAsideKept));
}

// Hard links are refused to a user who neither owns a file nor may write it; that user's largest file is
// what runs out, as a nearly full disk without links runs out for the copy that keeps a file aside.
TEST(SaveFile, ACopyKeptAsideThatFindsNoRoomIsNoRoomAndLeavesNoNumberedPart) {
    constexpr rlim_t kLargestFile = 64 * 1024;
    if (::geteuid() != 0)
        GTEST_SKIP() << "links are refused only to another user";
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    platform::replaceFile(file, std::string(4 * kLargestFile, 'x'));
    platform::reserveSpace(file.string() + ".reserve", platform::Reserve::kBytes);
    fs::permissions(folder.path(), fs::perms::all);
    const auto startAsNobody = [&] {
        becomeNobody();
        const rlimit largest{kLargestFile, kLargestFile};
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &largest) != 0)
            std::_Exit(2);
        std::string wrong;
        {
            Preferences preferences(file, savedValueReads);
            preferences.setString("coins", "1");
            for (int retry = 0; retry < 3; ++retry) {
                try {
                    preferences.flush();
                    wrong += "saved; ";
                } catch (const platform::DatabaseError&) {
                    // Tried again by the next.
                }
            }
            if (!preferences.outOfSpace())
                wrong += "not told as no room: " + preferences.openFailure().value_or("") + "; ";
            if (platform::isFile(preferences.reserveFile()))
                wrong += "the reserve was kept; ";
            preferences.flushBeforeQuit(std::chrono::milliseconds(0));
        }
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.db.damaged"))
                wrong += entry.path().filename().string() + " is left; ";
        }
        if (Preferences(file, savedValueReads).unsavedInLastRun() != std::vector<std::string>{"coins"})
            wrong += "the next start does not hear of the coins; ";
        std::fputs(wrong.c_str(), stderr);
        std::_Exit(wrong.empty() ? 0 : 1);
    };
    EXPECT_EXIT(startAsNobody(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tavorin::test
