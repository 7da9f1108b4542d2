/*
 * Loads the login streak at wake and moves it on when a new day is asked about. Both isNewDay and
 * the merge at a late open go through countedOn, so a day counts by the same rule in either.
 */
#include "core/stores/DataLogin.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "SevenDaysLogin";

int dayOfMonth() {
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(host().clock.localNow()));
    return static_cast<int>(static_cast<unsigned>(today.day()));
}

} // namespace

// {5, 3} on day 6 becomes {6, 4}, and {5, 7} becomes {6, 1}.
SevenDaysLogin countedOn(const SevenDaysLogin& streak, int day) {
    if (day == streak.currentLoginDate)
        return streak;
    // A damaged count starts a new streak, like a full one.
    const int counted = streak.continuousLoginDays;
    return {day, counted >= 0 && counted < kLoginStreakDays ? counted + 1 : 1};
}

std::optional<SevenDaysLogin> merged(const Versions<SevenDaysLogin>& versions) {
    const SevenDaysLogin& held = versions.held;
    // An unchanged date means no day was counted since the start, so the file's streak stands as
    // it is.
    if (held.currentLoginDate == versions.base.currentLoginDate)
        return versions.file;
    return countedOn(versions.file, held.currentLoginDate);
}

void DataLogin::onWake() {
    GameSaveData& store = GameSaveData::Instance();
    // Without a record the date is set to the day before, so that today still counts as new. On
    // the 1st this gives 0, which matches no day.
    sevenDays = store.LoadOrSetAside<SevenDaysLogin>(kKey).value_or(SevenDaysLogin{dayOfMonth() - 1});
    mergeAtLateOpen<SevenDaysLogin>(*this, kKey, sevenDays, merged,
                                    [this](const SevenDaysLogin& record) { sevenDays = record; });
    store.Save(kKey, sevenDays);
}

bool DataLogin::isNewDay() {
    const int today = dayOfMonth();
    if (today == sevenDays.currentLoginDate)
        return false;
    sevenDays = countedOn(sevenDays, today);
    GameSaveData::Instance().Save(kKey, sevenDays);
    return true;
}

} // namespace tavorin
