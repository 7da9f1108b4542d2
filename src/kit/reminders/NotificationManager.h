// Schedules the reminders that invite the player back: a series counted from this start, or one every day.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/clients/ReminderScheduler.h"

#include <array>

namespace tavorin::ZQ {

struct ZQNotificationSetting {
    bool on = true;
    /// Used in place of the built-in texts unless it is empty.
    std::string nofictionText;
};

using NotificationSettingCallback = std::function<ZQNotificationSetting()>;

class NotificationManager final : public Singleton<NotificationManager> {
public:
    static constexpr std::array<std::string_view, 5> nofictionText{
        "There is new game mode unlocked, come to play!",
        "I miss you so much. Please come back.",
        "Time to restart your daily challenge, good luck!",
        "Daily spin is ready! Good luck!",
        "Got tired? Now is the time to relax!",
    };
    /// The default hours of the series.
    static constexpr std::string_view notificationStr = "24,72,120,360,480,600";

    /// The hook may be empty.
    void Init(NotificationSettingCallback checkNtfSetting);
    bool ready() const { return mReady; }

    bool IsNtfOn() const { return !ntfSetting || ntfSetting().on; }
    void LogNtfState() const;

    /// Waits for the configuration, and schedules what its key "notification" asks for.
    Routine SetNotification();
    /// Takes hours from now, separated by commas. Both schedule nothing when given a negative hour.
    void SetOneTimeNotification(std::string_view timeSpan, const Reminder::UserData& userData);
    /// Takes the hour of the day; without one, the present time of day.
    void SetRepeatNotification(std::string_view timeSpan, const Reminder::UserData& userData);
    std::string GetNofictionText() const;

    void SetNotificationsEnabled(bool enabled);
    bool IsNotificationsEnabled() const { return mReady && scheduler->NotificationsEnabled(); }
    void CancelAllNotifications();
    /// The kit has no push messages.
    static void InitFirebaseMessage(std::string_view /*pushTopic*/) {}

    /// Set it before Init to use another scheduler than the local one.
    Ref<ReminderScheduler> scheduler;

private:
    Reminder MakeReminder(std::int64_t id, const Reminder::UserData& userData) const;

    NotificationSettingCallback ntfSetting;
    bool mReady = false;
};

} // namespace tavorin::ZQ
