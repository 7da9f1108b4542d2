/*
 * Converts between Unix seconds, which count in UTC, and DateTime values, which hold the local
 * wall clock. Both readings of the present come from the host's clock. The remaining functions
 * work on calendar days and on texts.
 */
#include "core/kit/TimerUtils.h"

#include "core/kit/ZQLog.h"
#include "engine/Engine.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

using namespace std::chrono;

/// The end of the year 9999. Stamps come from saved data and may be anything.
constexpr double kFarthestStamp = 253'402'300'799;

/// A missing year, or a wholly missing date, reads as today's; other missing fields as their first value.
DateTime keepFields(DateTime time, std::string_view format) {
    // True if the format has any of the letters. Case matters: M is the month and m the minute.
    const auto names = [format](const char* letters) {
        return format.find_first_of(letters) != std::string_view::npos;
    };
    const year_month_day today(floor<days>(TimerUtils::Now()));
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));

    const year_month_day kept(names("y") ? date.year() : today.year(), names("M") ? date.month() : January,
                              names("d") ? date.day() : 1d);
    // The date counts as named if any one of its three letters occurs. "MM/dd/yyyy" gives midnight
    // of the stamp's day, and "HH:mm" gives its hour and minute on today's date.
    return local_days(names("yMd") ? kept : today) + (names("Hh") ? clock.hours() : 0h) +
           (names("m") ? clock.minutes() : 0min) + (names("s") ? clock.seconds() : 0s);
}

} // namespace

DateTime TimerUtils::Now() {
    return host().clock.localNow();
}

int TimerUtils::GetTimeStamp() {
    return static_cast<int>((host().clock.utcNow() - unixTimeStampStart).count());
}

DateTime TimerUtils::UnixTimeStampToDateTime(double unixTimeStamp, std::string_view format) {
    // The clamp comes first because a huge double would not fit the whole seconds it is turned
    // into. The floor rounds towards the past, so -0.5 becomes -1.
    const duration<double> elapsed(std::clamp(unixTimeStamp, -kFarthestStamp, kFarthestStamp));
    const DateTime local = host().clock.toLocal(unixTimeStampStart + floor<std::chrono::seconds>(elapsed));
    return format.empty() ? local : keepFields(local, format);
}

// This does not undo UnixTimeStampToDateTime unless the zone's offset is zero: two hours ahead of
// UTC, stamp 0 reads as 02:00 and comes back as 7200.
int TimerUtils::DateTimeToUnixTimeStamp(DateTime date) {
    return static_cast<int>(date.time_since_epoch().count());
}

int TimerUtils::CompareIntervalDays(DateTime from, DateTime date) {
    // Both times are cut to midnight before subtracting, so 23:59 to 00:01 on the next day is one
    // day, though only two minutes pass.
    const local_days first = floor<days>(from);
    const local_days last = floor<days>(date);
    const auto count = static_cast<int>((last - first).count());
    ZQLog::Debug(fmt::format("CompareDateTimeIntervalDays from:{},data:{},days:{}", DateTimeText(first),
                             DateTimeText(last), count));
    return count;
}

std::string TimerUtils::FormatTime(int time) {
    // Negative times show as "00:00". 90061 seconds are a day, an hour, a minute and a second, and
    // show as "01:01:01".
    const hh_mm_ss clock(std::chrono::seconds(std::max(time, 0)) % days(1));
    const std::string rest = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    return clock.hours() == 0h ? rest : fmt::format("{:02}:{}", clock.hours().count(), rest);
}

std::string TimerUtils::DateTimeText(DateTime date) {
    const year_month_day day(floor<days>(date));
    const hh_mm_ss clock(date - floor<days>(date));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(day.month()), unsigned(day.day()),
                       int(day.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

} // namespace tavorin::ZQ
