/*
 * Runs the game on a clock the tests can move and checks what becomes of its reminders: the
 * schedule written to disk, the notice shown and the events recorded. hoursAhead reads the
 * schedule file back, so the tests judge what was saved and not what the manager holds in memory.
 * Where a test changes reminders through the manager, it runs frames before it reads the file.
 */
#include "kit/AdGame.h"
#include "kit/AnalyticsFile.h"
#include "kit/clients/LocalReminders.h"
#include "kit/clients/ReminderNotice.h"
#include "kit/reminders/NotificationManager.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace testing;
using namespace std::chrono_literals;

std::filesystem::path scheduleFile(const TestMachine& game) {
    return game.dataFolder() / LocalReminders::kFileName;
}

/// From now to each scheduled reminder, to the nearest hour.
std::vector<long long> hoursAhead(const TestMachine& game) {
    std::vector<long long> hours;
    // A missing file makes value() throw, so it cannot pass for an empty schedule.
    const Json schedule = parseJson(platform::readFile(scheduleFile(game)).value());
    // The added 1800 seconds turn the division's cut into rounding: a reminder due in 86390
    // seconds gives 88190 / 3600 = 24.
    for (const Json& entry : schedule["reminders"])
        hours.push_back((entry["due"].get<long long>() - TimerUtils::GetUnixTime() + 1800) / 3600);
    return hours;
}

TEST(Reminders, TheConfigurationChoosesTheirTimes) {
    // The game starts at noon.
    const std::pair<const char*, std::vector<long long>> cases[] = {
        {"", {24, 72, 120, 360, 480, 600}}, {"exe=2", {24}},           {"exe=2;timespan=30", {12}},
        {"exe=2;timespan=abc", {30}},       {"exe=2;timespan=-1", {}}, {"exe=3", {}},
    };
    // Counted from noon, 12 hours ahead is midnight and 30 hours ahead is six in the evening of
    // the next day.
    for (const auto& [options, hours] : cases) {
        const AdGame game(KitConfig{{"notification", options}});
        EXPECT_EQ(hoursAhead(game), hours) << options;
    }
}

TEST(Reminders, AListOfHoursSkipsNonsenseAndDoesNotOverflow) {
    AdGame game(KitConfig{{"notification", "exe=0"}});
    NotificationManager::Instance().SetOneTimeNotification("5,-1", {});
    // This list replaces the earlier one, so its 5 is gone. Neither x nor 99999999999, which is
    // too large for a 32-bit int, is kept, and the second 2 adds nothing. The largest int stays,
    // though in seconds it needs 64 bits.
    NotificationManager::Instance().SetOneTimeNotification("2,x,2147483647,99999999999,2", {});
    game.frames();
    EXPECT_THAT(hoursAhead(game), ElementsAre(2, 2147483647));
    NotificationManager::Instance().SetNotificationsEnabled(false);
    game.frames();
    EXPECT_THAT(hoursAhead(game), IsEmpty());
}

TEST(Reminders, ADailyOneComesWhileTheGameRunsAndATapOpensItsAddress) {
    AdGame game(KitConfig{{"notification", "exe=2;timespan=13;open=https://example.org/news"}});
    game.clock.advance(24h);
    game.settle();
    EXPECT_FALSE(game.find<ReminderNotice>());
    // That makes 73 hours since noon, so it is 13:00 on the fourth day. The jump also passes 13:00
    // on two earlier days, yet one reminder is received and the next is a full day ahead.
    game.clock.advance(49h);
    game.waitFor<ReminderNotice>();
    game.tap("Art/bell");
    game.settle();
    EXPECT_FALSE(game.find<ReminderNotice>());
    EXPECT_THAT(game.system.openedUrls, ElementsAre("https://example.org/news"));
    EXPECT_THAT(analyticsEvents(game),
                ElementsAre("Notification:NtfOn", "Notification:OnNotificationsReceived",
                            "Notification:OnNotificationClicked"));
    EXPECT_THAT(hoursAhead(game), ElementsAre(24));
}

TEST(Reminders, ThoseMissedComeAtTheNextStartBeforeTheSeriesBeginsAnew) {
    TestGame game;
    game.clock.advance(100h);
    game.restart();
    // Of the series, the reminders at 24 and 72 hours fall within the 100 that passed.
    EXPECT_EQ(game.logged("received/triggered"), 2);
    EXPECT_TRUE(game.find<ReminderNotice>());
    EXPECT_THAT(hoursAhead(game), ElementsAre(24, 72, 120, 360, 480, 600));
    // Nobody taps the notice here, so it has to leave by itself.
    game.wait(7);
    EXPECT_FALSE(game.find<ReminderNotice>());
}

TEST(Reminders, ADamagedScheduleIsSetAsideWithoutReplacingAnEarlierOneAndAnUnwritableOneIsReported) {
    TestGame game;
    platform::replaceFile(scheduleFile(game), "{oops");
    game.restart();
    // The += extends the temporary path's last name without a separator, giving a file beside the
    // schedule.
    EXPECT_EQ(platform::readFile(scheduleFile(game) += ".damaged"), "{oops");
    EXPECT_EQ(hoursAhead(game).size(), 6U);
    // Damaged again: the first one set aside stays.
    platform::replaceFile(scheduleFile(game), "{again");
    game.restart();
    EXPECT_EQ(platform::readFile(scheduleFile(game) += ".damaged"), "{oops");
    EXPECT_EQ(platform::readFile(scheduleFile(game) += ".damaged2"), "{again");

    remove(scheduleFile(game));
    // A folder under the schedule's name can be neither read as a file nor replaced by one.
    create_directory(scheduleFile(game));
    game.restart();
    EXPECT_THAT(analyticsEvents(game), Contains("Notification:InitFailed"));
}

} // namespace
} // namespace tavorin::test
