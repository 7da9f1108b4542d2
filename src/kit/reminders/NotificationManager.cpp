/*
 * Sets up the reminders from the remote configuration. Init prepares the scheduler and, if the
 * game's hook allows it, starts SetNotification, which waits for the configuration and chooses
 * between the series and the daily reminder. Both build their reminders through MakeReminder and
 * pass them to the scheduler. mReady holds the result of the scheduler's start, and without it
 * nothing is scheduled or cancelled.
 */
#include "kit/reminders/NotificationManager.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/clients/LocalReminders.h"
#include "kit/config/AdConfig.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr const char* kProductName = "Tavorin";
constexpr double kConfigPollSeconds = 0.1;

/// Values of the option exe.
constexpr int kOff = 0;
// Also the choice when the option is missing. A value other than these three schedules nothing.
constexpr int kSeries = 1;
constexpr int kDaily = 2;

// Cannot clash with an id of the series: those are whole hours in seconds, so multiples of 3600.
constexpr int kDailyId = 1;
constexpr int kDefaultHour = 18;
constexpr int kLastHour = 23;

void report(const std::string& what) {
    AnalyticsManager::Instance().OnEvent("Notification:" + what);
}

void reportClicked(const Reminder& reminder) {
    report("OnNotificationClicked");
    ZQLog::Debug("NotificationManager " + reminder.text + " clicked");
}

void reportReceived(const std::vector<Reminder>& reminders) {
    ZQLog::Debug("NotificationManager OnNotificationsReceived");
    report("OnNotificationsReceived");
    // One analytics event covers the whole batch, while the log gets a line for each reminder.
    for (const Reminder& reminder : reminders)
        ZQLog::Debug(reminder.text + " received/triggered");
}

// Zero is accepted: it means at once in a series and midnight for the daily reminder.
bool refused(int hour) {
    if (hour < 0)
        ZQLog::Warning(fmt::format("NotificationManager refuses the negative hour {}", hour));
    return hour < 0;
}

Reminder::UserData userDataFrom(const Options& opts) {
    Reminder::UserData userData;
    // A key is set just when its option has text, so a key that is present has a value.
    if (const std::string img = AdConfig::GetOptAsString(opts, "img", ""); !img.empty()) {
        userData[Reminder::kImageUrl] = img;
        ZQLog::Debug("SetLocalNotification image url: " + img);
    }
    if (const std::string open = AdConfig::GetOptAsString(opts, "open", ""); !open.empty()) {
        userData[Reminder::kOpenUrl] = open;
        ZQLog::Debug("SetLocalNotification open url: " + open);
    }
    return userData;
}

} // namespace

void NotificationManager::Init(NotificationSettingCallback checkNtfSetting) {
    ntfSetting = std::move(checkNtfSetting);
    if (!scheduler)
        scheduler = node().add<LocalReminders>();
    // Assigned before Start, so that a reminder delivered during it would find its handlers.
    scheduler->onClicked = &reportClicked;
    scheduler->onReceived = &reportReceived;
    mReady = scheduler->Start();
    // Comes before the check of mReady, so the player's setting is reported even when the start
    // has failed.
    LogNtfState();
    if (!mReady) {
        report("InitFailed");
        ZQLog::Debug("NotificationManager init failed.");
        return;
    }
    scheduler->SetBadge(0);
    if (IsNtfOn())
        run(SetNotification());
}

void NotificationManager::LogNtfState() const {
    const bool on = IsNtfOn();
    ZQLog::Debug(fmt::format("NotificationManager init IsNtfOn : {}", boolText(on)));
    report(on ? "NtfOn" : "NtfOff");
}

Routine NotificationManager::SetNotification() {
    // Looks again every 0.1 seconds, with no limit: if the configuration does not become ready,
    // nothing is scheduled.
    while (!AdConfig::Instance().ready)
        co_await seconds(kConfigPollSeconds);
    const Options opts = AdConfig::Instance().GetOpts("notification");
    const int exe = AdConfig::GetOptAsInt(opts, "exe", kSeries);
    if (exe == kOff)
        co_return;
    const Reminder::UserData userData = userDataFrom(opts);
    const std::string timeSpan = AdConfig::GetOptAsString(opts, "timespan", "");
    if (exe == kDaily)
        SetRepeatNotification(timeSpan, userData);
    else if (exe == kSeries)
        SetOneTimeNotification(timeSpan, userData);
}

void NotificationManager::SetOneTimeNotification(std::string_view timeSpan,
                                                 const Reminder::UserData& userData) {
    ZQLog::Debug("NotificationManager SetOneTimeNotification");
    std::vector<int> series;
    for (const std::string& part : split(timeSpan.empty() ? notificationStr : timeSpan, ',')) {
        // A part that is not a number is skipped and the rest still count: "24,x,72" gives 24 and
        // 72.
        if (const auto hour = tryParseInt(part))
            series.push_back(*hour);
    }
    // Checked for the whole series before the first reminder is scheduled, so one negative hour
    // refuses them all instead of leaving half a series.
    if (!mReady || std::ranges::any_of(series, refused))
        return;
    for (const int hour : series) {
        const std::chrono::seconds delay = hours(hour);
        ZQLog::Debug(fmt::format("SetOneTimeNotification : {}", delay.count()));
        // The delay in seconds doubles as the id: 24 hours gives 86400. Each reminder draws its
        // own text, so the texts within a series can differ.
        scheduler->ScheduleOnce(MakeReminder(delay.count(), userData), delay);
    }
}

void NotificationManager::SetRepeatNotification(std::string_view timeSpan,
                                                const Reminder::UserData& userData) {
    ZQLog::Debug("NotificationManager SetRepeatNotification");
    // Just the part before the first comma counts, so "9,20" gives 9. With no comma, find returns
    // npos and substr takes the whole text.
    const int hour = Utils::ParserInt(timeSpan.substr(0, timeSpan.find(',')), kDefaultHour);
    if (!mReady || refused(hour))
        return;
    // The first reminder falls on tomorrow, whatever the hour.
    DateTime first = TimerUtils::Now() + days(1);
    if (!timeSpan.empty())
        first = floor<days>(first) + hours(hour > kLastHour ? 0 : hour);
    scheduler->ScheduleDaily(MakeReminder(kDailyId, userData), first);
}

Reminder NotificationManager::MakeReminder(std::int64_t id, const Reminder::UserData& userData) const {
    return {.id = id, .title = kProductName, .text = GetNofictionText(), .userData = userData, .badge = 1};
}

std::string NotificationManager::GetNofictionText() const {
    std::string text = ntfSetting ? ntfSetting().nofictionText : std::string();
    // An empty text from the hook counts as none, and one of the built-in texts is drawn at
    // random.
    if (text.empty())
        text = nofictionText[Utils::GetRandomInt(nofictionText.size())];
    ZQLog::Debug("GetNofictionText:" + text);
    return text;
}

void NotificationManager::SetNotificationsEnabled(bool enabled) {
    ZQLog::Debug(fmt::format("NotificationManager SetNotificationsEnabled : {}", boolText(enabled)));
    LogNtfState();
    if (!mReady)
        return;
    scheduler->SetNotificationsEnabled(enabled);
    // Cancelled in both cases: switching off must clear what is pending, and switching on builds
    // the schedule anew.
    scheduler->CancelAll();
    if (enabled)
        run(SetNotification());
}

void NotificationManager::CancelAllNotifications() {
    if (mReady)
        scheduler->CancelAll();
}

} // namespace tavorin::ZQ
