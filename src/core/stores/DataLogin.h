// Counts the days on which the game was started, in streaks of seven.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

#include <array>

namespace tavorin {

constexpr int kLoginStreakDays = 7;

enum class LoginDay { Later, Today, Collected };
using LoginWeek = std::array<LoginDay, kLoginStreakDays>;

/// The calendar as it stands on a day of the streak, counted from 1.
constexpr LoginWeek loginWeekOn(int today) {
    LoginWeek week{};
    for (int day = 1; LoginDay & state : week) {
        state = day < today ? LoginDay::Collected : day == today ? LoginDay::Today : LoginDay::Later;
        ++day;
    }
    return week;
}

struct SevenDaysLogin {
    /// The day of the month, in local time, that was counted last.
    int currentLoginDate = 0;
    /// From 1 to 7; 0 before the first count.
    int continuousLoginDays = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("currentLoginDate", currentLoginDate);
        field("continuousLoginDays", continuousLoginDays);
    }
};

/// The streak as it stands once that day is counted on it; a day counted already changes nothing.
SevenDaysLogin countedOn(const SevenDaysLogin& streak, int day);

/// A day that the player counted since the start is counted on the file's streak, unless the file has it too.
std::optional<SevenDaysLogin> merged(const Versions<SevenDaysLogin>& versions);

class DataLogin final : public Singleton<DataLogin> {
public:
    /// Counts today unless it was counted already. Only the day of the month is compared, so days
    /// without a start do not break the streak.
    bool isNewDay();
    int GetContinuousLoginDays() const { return sevenDays.continuousLoginDays; }

private:
    void onWake() override;

    SevenDaysLogin sevenDays;
};

} // namespace tavorin
