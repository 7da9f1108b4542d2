// What the kit needs from a scheduler of local notifications.
#pragma once

#include "core/kit/TimerUtils.h"
#include "engine/scene/Component.h"

#include <map>

namespace tavorin::ZQ {

struct Reminder {
    using UserData = std::map<std::string, std::string>;

    /// Keys of the user data: a picture to show, and an address to open on a tap.
    static constexpr const char* kImageUrl = "image_url";
    static constexpr const char* kOpenUrl = "open_url";

    /// A reminder replaces the scheduled one that has its id.
    std::int64_t id = 0;
    std::string title;
    std::string text;
    UserData userData;
    int badge = 0;
};

class ReminderScheduler : public Behaviour {
public:
    /// False when reminders cannot be had on this device.
    virtual bool Start() = 0;
    virtual void ScheduleOnce(Reminder reminder, std::chrono::seconds delay) = 0;
    virtual void ScheduleDaily(Reminder reminder, DateTime first) = 0;
    virtual void CancelAll() = 0;
    virtual void SetBadge(int number) = 0;

    /// While it is off, nothing is delivered.
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;

    Signal<const Reminder&> onClicked;
    Signal<const std::vector<Reminder>&> onReceived;
};

} // namespace tavorin::ZQ
