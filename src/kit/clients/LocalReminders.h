// The scheduler that needs no operating system: it keeps its schedule in the data folder, and delivers due
// reminders as a notice in the game, while it runs or at its next start.
#pragma once

#include "kit/clients/ReminderScheduler.h"

namespace tavorin::ZQ {

class ReminderNotice;

class LocalReminders final : public ReminderScheduler {
public:
    static constexpr std::string_view kFileName = "reminders.json";

    /// Fails when the schedule cannot be written.
    bool Start() override;
    void ScheduleOnce(Reminder reminder, std::chrono::seconds delay) override;
    void ScheduleDaily(Reminder reminder, DateTime first) override;
    void CancelAll() override;
    void SetBadge(int number) override;
    bool NotificationsEnabled() const override { return mSchedule.enabled; }
    void SetNotificationsEnabled(bool enabled) override;

private:
    struct Entry {
        Reminder reminder;
        /// Unix seconds.
        std::int64_t due = 0;
        bool daily = false;

        template <class Fields>
        void describe(Fields& field);
    };

    struct Schedule {
        bool enabled = true;
        int badge = 0;
        std::vector<Entry> reminders;

        template <class Fields>
        void describe(Fields& field);
    };

    void onUpdate() override;
    void Load();
    bool Save();
    void Add(Entry entry);
    void CollectDue();
    void Deliver(const std::vector<Reminder>& reminders);

    Schedule mSchedule;
    /// Taken off the schedule, oldest first, to be delivered in the next update.
    std::vector<Reminder> mDue;
    Ref<ReminderNotice> mNotice;
    bool mStarted = false;
    bool mChanged = false;
};

} // namespace tavorin::ZQ
