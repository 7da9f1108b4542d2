/*
 * Holds reminders in a list sorted by due time, so the next one to fall due is at the front. Start
 * loads that list, moves what is already due into mDue and writes the file back; from then on
 * onUpdate collects, delivers and saves in that order. The scheduling and setting methods change
 * memory only and raise mChanged, and the next update turns that into one write. Start comes
 * first, because Load puts the file's schedule in place of the one in memory.
 */
#include "kit/clients/LocalReminders.h"

#include "core/kit/ZQLog.h"
#include "core/records/ZQSerialization.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "kit/clients/ReminderNotice.h"
#include "platform/Host.h"
#include "platform/storage/Files.h"
#include "platform/system/Clock.h"

#include <system_error>

namespace tavorin::ZQ {
namespace {

constexpr std::int64_t kDay = 86'400;

std::filesystem::path scheduleFile() {
    return host().dataFolder / LocalReminders::kFileName;
}

std::int64_t now() {
    return host().clock.utcNow().time_since_epoch().count();
}

} // namespace

template <class Fields>
void LocalReminders::Entry::describe(Fields& field) {
    field("id", reminder.id);
    field("due", due);
    field("daily", daily);
    field("title", reminder.title);
    field("text", reminder.text);
    field("badge", reminder.badge);
    // The map passes through a wrapper of its own, so the assignment after the field is what
    // brings values that were read back into the reminder. On writing it puts the same entries
    // back.
    ZQSerialization<std::string, std::string> userData(reminder.userData);
    field("userData", userData);
    reminder.userData = userData.ToDictionary();
}

template <class Fields>
void LocalReminders::Schedule::describe(Fields& field) {
    field("enabled", enabled);
    field("badge", badge);
    field("reminders", reminders);
}

bool LocalReminders::Start() {
    Load();
    // What fell due while the game was away is taken now, before a new series replaces it.
    CollectDue();
    // This write also decides whether the scheduler runs: if it fails, mStarted stays false and
    // onUpdate does nothing.
    mStarted = Save();
    return mStarted;
}

void LocalReminders::Load() {
    const auto text = platform::readFile(scheduleFile());
    try {
        mSchedule = text ? parseRecord<Schedule>(*text) : Schedule();
        // Negative times are dropped, which keeps time - entry.due in CollectDue within range for
        // loaded entries.
        std::erase_if(mSchedule.reminders, [](const Entry& entry) { return entry.due < 0; });
        // CollectDue looks only at the front and Add searches by halves, so both need this order
        // whatever the file holds.
        std::ranges::sort(mSchedule.reminders, {}, &Entry::due);
    } catch (const RecordError& error) {
        ZQLog::Warning(std::string("The reminder schedule cannot be read: ") + error.what());
        try {
            // Start saves right after loading, and that would overwrite the unreadable file if it
            // kept its name.
            platform::moveAside(scheduleFile(), ".damaged");
        } catch (const std::system_error& failure) {
            ZQLog::Warning(std::string("The damaged reminder schedule stays where it is: ") + failure.what());
        }
    }
}

bool LocalReminders::Save() {
    // Cleared before the write, so a failed save is not repeated, with its warning, in each
    // update; the next change tries again.
    mChanged = false;
    try {
        platform::replaceFile(scheduleFile(), recordText(mSchedule));
        return true;
    } catch (const std::system_error& error) {
        ZQLog::Warning(std::string("The reminder schedule cannot be saved: ") + error.what());
        return false;
    }
}

void LocalReminders::ScheduleOnce(Reminder reminder, std::chrono::seconds delay) {
    Add({std::move(reminder), now() + delay.count(), false});
}

void LocalReminders::ScheduleDaily(Reminder reminder, DateTime first) {
    // The offset that holds then, which a change to summer time may set apart from today's.
    const platform::Clock& clock = host().clock;
    // Today's offset gives an approximate instant, good enough to ask which offset holds then.
    // With local time at UTC+1 now and UTC+2 on the first day, 09:00 gives roughly 08:00 UTC, the
    // offset there is two hours, and the due time becomes 07:00 UTC.
    const std::chrono::sys_seconds roughly = clock.utcNow() + (first - clock.localNow());
    Add({std::move(reminder), (first.time_since_epoch() - clock.utcOffset(roughly)).count(), true});
}

void LocalReminders::Add(Entry entry) {
    std::vector<Entry>& entries = mSchedule.reminders;
    // Erasing comes before the search, since it would invalidate the place found.
    std::erase_if(entries, [&entry](const Entry& other) { return other.reminder.id == entry.reminder.id; });
    // The upper bound puts an entry behind those with the same time: 200 added to 100, 200, 300
    // lands just before 300, so ties keep the order in which they were added.
    const auto place = std::ranges::upper_bound(entries, entry.due, {}, &Entry::due);
    entries.insert(place, std::move(entry));
    mChanged = true;
}

void LocalReminders::CancelAll() {
    mSchedule.reminders.clear();
    mChanged = true;
}

void LocalReminders::SetBadge(int number) {
    // The exchange yields the old number, so setting the same one again causes no write, while a
    // change noted earlier stays noted.
    mChanged |= std::exchange(mSchedule.badge, number) != number;
}

void LocalReminders::SetNotificationsEnabled(bool enabled) {
    mChanged |= std::exchange(mSchedule.enabled, enabled) != enabled;
}

void LocalReminders::onUpdate() {
    if (!mStarted)
        return;
    CollectDue();
    if (!mDue.empty())
        Deliver(std::exchange(mDue, {}));
    // Saving comes last, so it also covers the badge that Deliver sets and whatever listeners
    // schedule during delivery.
    if (mChanged)
        Save();
}

void LocalReminders::CollectDue() {
    std::vector<Entry>& entries = mSchedule.reminders;
    const std::int64_t time = now();
    while (!entries.empty() && entries.front().due <= time) {
        Entry entry = std::move(entries.front());
        entries.erase(entries.begin());
        mChanged = true;
        // While notifications are off, due entries still leave the schedule and daily ones still
        // move on, but nothing is queued for delivery.
        if (mSchedule.enabled)
            mDue.push_back(entry.reminder);
        if (entry.daily) {
            // Jumps to the first repeat after now, so missed days give one reminder and the loop
            // ends. With due 1,000 and time 200,000, the remainder is 26,200 and the next due time
            // is 260,200, three whole days after the old one.
            entry.due = time + kDay - (time - entry.due) % kDay;
            Add(std::move(entry));
        }
    }
}

// Needs at least one reminder, which onUpdate checks. The list is oldest first, so the last is
// shown and sets the badge, while onReceived gets them all.
void LocalReminders::Deliver(const std::vector<Reminder>& reminders) {
    // After a long absence, one notice is enough.
    const Reminder& latest = reminders.back();
    SetBadge(latest.badge);
    if (mNotice)
        mNotice->node().destroy();
    mNotice = assemble<ReminderNotice>(scene().root(), at::fill(), buildReminderNotice);
    // The tap handler captures a copy of the reminder, because the list ends with this update and
    // the notice stays longer.
    mNotice->Present(latest, guarded(*this, [this, latest] { onClicked(latest); }));
    onReceived(reminders);
}

} // namespace tavorin::ZQ
