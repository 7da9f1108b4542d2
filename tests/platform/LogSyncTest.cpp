// Saves reach the disk soon after they return, through a sync that no frame waits for.

#include "platform/storage/LogSync.h"

#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

namespace tavorin::test {
namespace {

using namespace std::chrono_literals;
using platform::Preferences;

/// Long enough for any disk; how soon a save is durable is measured by the power-cut check instead.
constexpr auto kPatience = 10s;

std::mutex gSyncedMutex;
std::vector<std::thread::id> gSyncedOn;

int countingSync(int descriptor) {
    {
        const std::lock_guard lock(gSyncedMutex);
        gSyncedOn.push_back(std::this_thread::get_id());
    }
    return fdatasync(descriptor);
}

int failingSync(int /*descriptor*/) {
    errno = EIO;
    return -1;
}

std::vector<std::thread::id> syncedOn() {
    const std::lock_guard lock(gSyncedMutex);
    return gSyncedOn;
}

/// Syncs through the call while it lives.
struct SyncsThrough {
    explicit SyncsThrough(platform::SyncCall call) { platform::syncLogsThrough(call); }
    ~SyncsThrough() { platform::syncLogsThrough(nullptr); }
    SyncsThrough(const SyncsThrough&) = delete;
    SyncsThrough& operator=(const SyncsThrough&) = delete;
};

TEST(LogSync, EverySaveIsSyncedSoonAfterItReturnsOnAThreadOfItsOwn) {
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    const SyncsThrough counted(countingSync);
    for (int save = 1; save <= 3; ++save) {
        const std::size_t before = syncedOn().size();
        preferences.setInt("coins", save);
        preferences.flush();
        EXPECT_TRUE(platform::logsSyncedWithin(kPatience)) << "save " << save;
        EXPECT_GT(syncedOn().size(), before) << "save " << save;
    }
    EXPECT_EQ(std::ranges::count(syncedOn(), std::this_thread::get_id()), 0);
}

TEST(LogSync, ASaveWhoseSyncFailsIsNotDurableUntilOneSucceeds) {
    const TempFolder folder;
    Preferences preferences(folder.path() / "prefs.db");
    ASSERT_TRUE(platform::logsSyncedWithin(kPatience));
    {
        const SyncsThrough failing(failingSync);
        preferences.setInt("coins", 1);
        preferences.flush();
        EXPECT_FALSE(platform::logsSyncedWithin(platform::SyncedLog::kLongestWait * 3));
    }
    EXPECT_TRUE(platform::logsSyncedWithin(kPatience));
}

} // namespace
} // namespace tavorin::test
