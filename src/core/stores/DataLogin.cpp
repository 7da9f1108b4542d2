#include "core/stores/DataLogin.h"

#include "core/records/GameSaveData.h"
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

void DataLogin::onWake() {
    GameSaveData& store = GameSaveData::Instance();
    sevenDays = store.LoadOrSetAside<SevenDaysLogin>(kKey).value_or(SevenDaysLogin{dayOfMonth() - 1});
    store.Save(kKey, sevenDays);
}

bool DataLogin::isNewDay() {
    const int today = dayOfMonth();
    if (today == sevenDays.currentLoginDate)
        return false;
    // A damaged count starts a new streak, like a full one.
    const int counted = sevenDays.continuousLoginDays;
    sevenDays = {today, counted >= 0 && counted < kLoginStreakDays ? counted + 1 : 1};
    GameSaveData::Instance().Save(kKey, sevenDays);
    return true;
}

} // namespace tavorin
