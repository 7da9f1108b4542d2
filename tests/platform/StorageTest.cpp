#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SavedPages.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <latch>
#include <thread>

namespace tavorin::test {
namespace {

using platform::Preferences;

TEST(Storage, AFlushSurvivesAKill) {
    const TempFolder folder;
    const auto saveAndDie = [&folder] {
        Preferences preferences(folder.path() / "prefs.db");
        preferences.setInt("kept", 7);
        preferences.flush();
        preferences.setInt("pending", 1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Preferences preferences(folder.path() / "prefs.db");
    EXPECT_EQ(preferences.getInt("kept"), 7);
    EXPECT_FALSE(preferences.has("pending"));
}

TEST(Storage, OpeningWaitsOutAnotherProgramsBriefLock) {
    const TempFolder folder;
    std::latch locked(1);
    const std::jthread other([&] {
        platform::Database holder(folder.path() / "prefs.db", platform::Database::Access::Create);
        holder.execute("BEGIN EXCLUSIVE");
        locked.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    locked.wait();
    EXPECT_NO_THROW(Preferences(folder.path() / "prefs.db"));
}

TEST(Storage, EachFileThatIsNoDatabaseIsMovedAsideIntact) {
    const TempFolder folder;
    std::map<std::filesystem::path, std::string> kept;
    for (const char* junk : {"this is not a database", "and neither is this text"}) {
        platform::replaceFile(folder.path() / "prefs.db", junk);
        Preferences preferences(folder.path() / "prefs.db");
        preferences.setString("key", "value");
        preferences.flush();
        kept[preferences.movedAside().value()] = junk;
    }
    EXPECT_EQ(kept.size(), 2);
    for (const auto& [file, junk] : kept)
        EXPECT_EQ(platform::readFile(file), junk);
}

/// A file whose last change is still in its log, as a killed game leaves it: coins 1 in the file, 2 in the
/// log, and a name that takes a page of its own.
std::filesystem::path killedWhileSaving(const TempFolder& folder) {
    const auto file = folder.path() / "prefs.db";
    platform::Database database(file, platform::Database::Access::Create);
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("PRAGMA wal_autocheckpoint = 0");
    database.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
    database.execute("INSERT INTO prefs (key, value) VALUES ('coins', 1), ('name', ?)",
                     {std::string(5000, 'n')});
    database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    database.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('coins', 2)");
    database.leaveLogOnClose();
    return file;
}

TEST(Storage, TheRowsOfAPageAreReadFromTheLogWhereItHasANewerVersion) {
    const TempFolder folder;
    const auto file = killedWhileSaving(folder);
    const auto newest = [](const std::vector<platform::SavedRow>& rows) {
        std::map<std::string, platform::SavedRow> kept;
        for (const platform::SavedRow& row : rows) {
            if (!kept.contains(row.key) || kept.at(row.key).rowid < row.rowid)
                kept.insert_or_assign(row.key, row);
        }
        return kept;
    };
    const std::string content = platform::readFile(file).value();
    const auto withLog =
        newest(platform::readSavedPages(content, platform::readFile(file.string() + "-wal").value()));
    EXPECT_EQ(std::get<std::int64_t>(withLog.at("coins").value), 2);
    EXPECT_EQ(std::get<std::string>(withLog.at("name").value), std::string(5000, 'n'));
    const auto fileAlone = newest(platform::readSavedPages(content, {}));
    EXPECT_EQ(std::get<std::int64_t>(fileAlone.at("coins").value), 1);
}

TEST(Storage, ADamagedFileAndItsLogAreMovedAsideAsTheyAre) {
    const TempFolder folder;
    const auto file = killedWhileSaving(folder);
    // The name's last page, which the log does not hold.
    std::string content = platform::readFile(file).value();
    content.replace(content.size() - 4096, 4096, 4096, 'x');
    platform::replaceFile(file, content);
    const std::string log = platform::readFile(file.string() + "-wal").value();

    const Preferences preferences(file);
    ASSERT_TRUE(preferences.movedAside());
    EXPECT_EQ(platform::readFile(*preferences.movedAside()), content);
    EXPECT_EQ(platform::readFile(preferences.movedAside()->string() + "-wal"), log);
    EXPECT_EQ(preferences.getInt("coins"), 2);
}

} // namespace
} // namespace tavorin::test
