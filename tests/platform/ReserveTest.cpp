// The disk space that the store sets aside for the saves of a quit.

#include "platform/storage/Reserve.h"

#include "core/records/SavedState.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using platform::Reserve;

TEST(Reserve, IsTakenBackOnlyWithRoomForTwiceAsMuchAndThenTheStoreIsNoLongerOutOfRoom) {
    // An unknown room counts as too little, and the limit itself is enough: one byte below 2 *
    // kBytes the reserve is not taken.
    const struct {
        std::optional<std::uintmax_t> room;
        bool taken;
    } cases[]{{std::nullopt, false}, {2 * Reserve::kBytes - 1, false}, {2 * Reserve::kBytes, true}};
    for (const auto& [room, taken] : cases) {
        SCOPED_TRACE(room.value_or(0));
        const TempFolder folder;
        Reserve reserve(folder.path() / "reserve", [room](const std::filesystem::path&) { return room; });
        reserve.ranOutOfRoom();
        reserve.keep();
        EXPECT_EQ(platform::isFile(folder.path() / "reserve"), taken);
        EXPECT_EQ(reserve.outOfRoom(), !taken);
        if (taken) {
            EXPECT_TRUE(reserve.giveUp());
        }
        // Where the reserve was taken, the call above has already given it up; where it was not,
        // there was none to give.
        EXPECT_FALSE(reserve.giveUp()) << "nothing left to give";
    }
}

TEST(Reserve, ALockKeepsASaveOutButNeverTakesTheReserve) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    platform::Preferences preferences(file, savedValueReads);
    // Unless the reserve is there from the start, the check after the failed flush would tell
    // nothing about the lock.
    ASSERT_TRUE(platform::isFile(preferences.reserveFile()));
    platform::Database other(file, platform::Database::Access::Create);
    // Takes SQLite's write lock at once, without a write of its own, so the flush below fails
    // because the database is busy and not for want of room.
    other.execute("BEGIN IMMEDIATE");
    preferences.setString("coins", "1");
    EXPECT_THROW(preferences.flush(), platform::DatabaseError);
    EXPECT_TRUE(platform::isFile(preferences.reserveFile()));
    EXPECT_FALSE(preferences.outOfSpace());
}

} // namespace
} // namespace tavorin::test
