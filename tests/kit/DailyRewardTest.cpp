/*
 * Takes the daily reward singleton through days, restarts, videos and missing saves by moving the
 * test clock. A test builds its engine or game, then calls start, and calls it again after a
 * restart: Init supplies the items, while the progress comes from the saves. The items count 1,
 * 10, 100 and 1000, so the sum in granted tells which were paid.
 */
#include "core/records/SavedState.h"
#include "kit/rewards/ZQDailyRewardMgr.h"
#include "platform/storage/Preferences.h"
#include "support/FolderInItsPlace.h"
#include "support/TestGame.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace std::chrono_literals;

struct DailyReward : testing::Test {
    static ZQDailyRewardMgr& rewards() { return ZQDailyRewardMgr::Instance(); }
    // afterDays holds back the first showing: with 2, nothing shows after 47 hours and the ladder
    // opens at 48.
    static void start(int afterDays = 0) {
        rewards().Init({{"a", 1}, {"b", 10}, {"c", 100}}, ZQRewardItem{"video", 1000}, afterDays);
    }
    /// A letter for each item: Received, Available or Unavailable.
    static std::string states() {
        std::string letters;
        // The state's value serves as the index into the letters, so Received, Available and
        // Unavailable must stay 0, 1 and 2.
        for (const ZQRewardItem& item : rewards().GetRewardItems())
            letters += "RAU"[static_cast<int>(rewards().GetRewardState(item.Id))];
        return letters;
    }

    int granted = 0;
    ZQDailyRewardReceivedCallback grant = [this](const ZQRewardItem& item) { granted += item.Count; };
};

TEST_F(DailyReward, TheLadderIsClimbedDayByDayAndStartsOver) {
    TestEngine game;
    start(2);
    game.clock.advance(47h);
    EXPECT_FALSE(rewards().IsShowAfterLogin());
    game.clock.advance(1h);
    // Each pair holds a day's states before and after the receipt. The next item becomes available
    // with the new day, and a full RRR goes back to RUU, paying the first item again.
    for (const auto& [before, after] :
         {std::pair("AUU", "RUU"), {"RAU", "RRU"}, {"RRA", "RRR"}, {"RRR", "RUU"}}) {
        EXPECT_TRUE(rewards().IsShowAfterLogin());
        EXPECT_EQ(states(), before);
        rewards().ReceivedDailyReward(grant);
        EXPECT_EQ(states(), after);
        EXPECT_FALSE(rewards().IsShowAfterLogin());
        game.restart();
        game.clock.advance(24h);
        // The delay of two days does not begin anew after a restart: the next pass expects the
        // ladder at once.
        start(2);
    }
    rewards().ReceivedDailyReward("unknown", grant);
    // 1 + 10 + 100 + 1 from the four days; the unknown id adds nothing.
    EXPECT_EQ(granted, 112);
}

TEST_F(DailyReward, AStartOnTheDayOfAReceiptCountsDownToMidnight) {
    TestEngine game;
    game.clock.advance(12h - 5s);
    start();
    rewards().ReceivedDailyReward(grant);
    game.restart();
    std::vector<std::pair<bool, long long>> calls;
    // Set before start so that the first call is caught too. It reports the 5 s left until
    // midnight, and the wait of 6 s carries the countdown past its end.
    rewards().nextTimeCallback = [&](bool end, long long left) { calls.emplace_back(end, left); };
    start();
    game.wait(6);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::pair(false, 5LL));
    EXPECT_EQ(calls.back(), std::pair(true, 0LL));
    EXPECT_TRUE(rewards().IsDailyRewardReady());
}

TEST_F(DailyReward, NothingIsReadyWhileTheSavesAreAwayAndTheLadderGoesOnFromTheFilesStep) {
    TestEngine game;
    start();
    rewards().ReceivedDailyReward(grant);
    game.clock.advance(24h);
    std::optional<FolderInItsPlace> keptOut;
    // The swap happens during the restart, and the .good copy goes as well, so the new run has no
    // save to read. The optional keeps the folder in place after the lambda has ended.
    game.restart([&] {
        keptOut.emplace(game.dataFolder() / "prefs.db");
        std::filesystem::remove(game.dataFolder() / "prefs.db.good");
    });
    start();
    ASSERT_TRUE(savedStateAway());
    EXPECT_FALSE(rewards().IsShowAfterLogin());
    EXPECT_FALSE(rewards().IsDailyRewardReady());

    keptOut->putBack();
    ASSERT_TRUE(game.waitUntil([] { return !savedStateAway(); }, 2 * platform::Preferences::kLongestRetry));
    EXPECT_TRUE(rewards().IsShowAfterLogin());
    // One item is received, as the file says; a ladder begun anew would read AUU.
    EXPECT_EQ(states(), "RAU");
    rewards().ReceivedDailyReward(grant);
    EXPECT_EQ(granted, 11);
}

TEST_F(DailyReward, VideosPayOnlyWhenWatchedToTheEnd) {
    TestGame game;
    start();
    rewards().ReceivedVideoReward(grant);
    skipVideo(game);
    EXPECT_EQ(granted, 0);
    // The skipped video has not used up the reward, so it can be asked for again.
    rewards().ReceivedVideoReward(grant);
    watchVideo(game);
    EXPECT_FALSE(rewards().IsVideoRewardReady());

    rewards().ReceivedDailyReward(grant);
    rewards().ReceivedDoubleDailyReward(grant);
    watchVideo(game);
    // 1000 for the video, 1 for the day and 1 more for doubling it.
    EXPECT_EQ(granted, 1002);
}

} // namespace
} // namespace tavorin::test
