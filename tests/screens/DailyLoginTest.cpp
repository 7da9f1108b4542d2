/*
 * Starts the game on chosen days of a test clock and compares the login calendar, the coins and
 * the stored record. The clock keeps its time through a restart, so the next day comes only where
 * a test moves it. calendar() reads the dialog through the global controller, so it may be called
 * only while that dialog is up.
 */
#include "screens/gifts/UITipDailyLogin.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using namespace std::chrono_literals;

/// One letter for each day as it is drawn: collected, today or later.
std::string calendar() {
    std::string marks;
    for (const Ref<UILoginDayItem>& day : TestGame::control().uiTipDailyLogin->mLoginDays)
        marks += day->mGot->active() ? 'c' : day->mGet->active() ? 'T' : '.';
    return marks;
}

TEST(DailyLogin, EightDaysPayTheWeekAndBeginItAgain) {
    // The eighth day starts over at 25 instead of going past the week; the balance runs 25, 75,
    // 125, 200, 300, 400, 600, 625.
    const std::pair<const char*, int> kDays[] = {{"T......", 25},  {"cT.....", 50},  {"ccT....", 50},
                                                 {"cccT...", 75},  {"ccccT..", 100}, {"cccccT.", 100},
                                                 {"ccccccT", 200}, {"T......", 25}};
    TestGame game({}, {}, Greetings::Kept);
    int total = 0;
    for (const auto& [marks, reward] : kDays) {
        total += reward;
        EXPECT_EQ(calendar(), marks);
        EXPECT_TRUE(game.shows("+" + std::to_string(reward)));
        game.tap("Collect");
        game.wait(3);
        EXPECT_FALSE(game.control().uiTipDailyLogin);
        EXPECT_TRUE(game.shows(std::to_string(total))) << "the home screen's balance";

        game.restart(Greetings::Kept);
        EXPECT_FALSE(game.control().uiTipDailyLogin) << "a second start on the same day";
        EXPECT_EQ(game.coins(), total);

        game.clock.advance(24h);
        game.restart(Greetings::Kept);
    }
}

TEST(DailyLogin, PaysBeforeAnyTapAndOnlyOnceHoweverOftenItIsCollected) {
    TestGame game({}, {}, Greetings::Kept);
    // The coins are in the saved record before any tap, so quitting with the dialog open does not
    // lose them.
    EXPECT_NE(game.saved("UserData").find(R"("coins":25,)"), std::string::npos);
    game.back();
    game.settle();
    ASSERT_TRUE(game.control().uiTipDailyLogin);

    int closes = 0;
    game.control().uiTipDailyLogin->afterCloseCallback += [&closes] { ++closes; };
    game.tap("Collect");
    game.tap("Collect");
    game.control().uiTipDailyLogin->GetReward();
    game.wait(5);
    EXPECT_EQ(game.audio.count("get_gift"), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(game.coins(), 25);
}

TEST(DailyLogin, AGapKeepsTheStreakAndDamageBeginsANewOne) {
    // The test clock stands on the 10th.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"currentLoginDate":3,"continuousLoginDays":2})", "ccT...."},
        {R"({"currentLoginDate":9,"continuousLoginDays":-4})", "T......"},
        {R"({"currentLoginDate":9,"continuousLoginDays":2147483647})", "T......"},
        {"not a record", "T......"},
    };
    // Two days counted by the 3rd make the 10th day three, hence two collected marks. A negative
    // count, one that would overflow an int when raised, and text that does not parse all fall
    // back to day one.
    for (const auto& [record, marks] : kCases) {
        TestGame game({.saved{{"SevenDaysLogin", record}}}, {}, Greetings::Kept);
        EXPECT_EQ(calendar(), marks) << record;
    }
}

TEST(DailyLogin, TheDayTurnsAtLocalMidnight) {
    TestGame game;
    // The offset alone moves the local date from the 10th to the 11th, so the next start counts as
    // day two.
    game.clock.setUtcOffset(13h);
    game.restart(Greetings::Kept);
    EXPECT_EQ(game.saved("SevenDaysLogin"), R"({"currentLoginDate":11,"continuousLoginDays":2})");
}

} // namespace
} // namespace tavorin::test
