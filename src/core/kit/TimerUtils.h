// The service kit's time helpers: Unix seconds, whole-day intervals and countdown texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tavorin::ZQ {

/// A date and time as the device's wall clock shows it.
using DateTime = std::chrono::local_seconds;

class TimerUtils {
public:
    static constexpr std::chrono::sys_seconds unixTimeStampStart{};

    static DateTime Now();
    static int GetTimeStamp();
    static int GetUnixTime() { return GetTimeStamp(); }

    /// A format such as "MM/dd/yyyy HH:mm" keeps only the fields that it names.
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp, std::string_view format = {});
    static DateTime UnixTimeStampToShortDateTime(double unixTimeStamp) {
        return UnixTimeStampToDateTime(unixTimeStamp, "MM/dd/yyyy");
    }
    /// Takes the wall clock's reading as if it were UTC.
    static int DateTimeToUnixTimeStamp(DateTime date);

    /// Calendar days, negative when date is the earlier one.
    static int CompareIntervalDays(DateTime from, DateTime date);
    static bool IsDateTimeIntervalDays(DateTime from, DateTime date, int interval) {
        return CompareIntervalDays(from, date) == interval;
    }

    /// "04:00:00", or "00:59" under an hour. Whole days are dropped.
    static std::string FormatTime(int time);
    /// "03/10/2025 12:00:00".
    static std::string DateTimeText(DateTime date);
};

} // namespace tavorin::ZQ
