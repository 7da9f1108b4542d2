#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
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

} // namespace
} // namespace tavorin::test
