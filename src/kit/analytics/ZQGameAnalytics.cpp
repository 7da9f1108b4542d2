/*
 * Decides which retention events are due and sends each through AnalyticsManager once its
 * preference flag is claimed. Init loads the game count, the first-start flag and the first login
 * time, and the later calls work from those copies. Games count only after the first start has
 * been logged, so LogFirstGameStart has to come before LogEventGameComplete. The level key helpers
 * at the end are independent of this state.
 */
#include "kit/analytics/ZQGameAnalytics.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/records/ZQPlayerPrefs.h"
#include "core/stores/Saturating.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/EventDefine.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

// The count is a number of games in one table and a day number in the other.
struct Milestone {
    int count;
    const char* event;
};

// Matched by exact count, so the order of rows is free and the fourth game, for one, sends
// nothing.
constexpr Milestone kCompletedGames[] = {
    {1, EventDefine::First_Game_Complete}, {2, EventDefine::Game_Complete_2},
    {3, EventDefine::Game_Complete_3},     {5, EventDefine::Game_Complete_5},
    {10, EventDefine::Game_Complete_10},   {15, EventDefine::Game_Complete_15},
    {20, EventDefine::Game_Complete_20},   {30, EventDefine::Game_Complete_30},
};
/// From this many games on, a milestone also becomes the player's first dimension.
constexpr int kRegularPlayer = 5;

/// Latest first. The day of the first start is day 1.
constexpr Milestone kReturnDays[] = {
    {90, EventDefine::Game_Day_90}, {60, EventDefine::Game_Day_60}, {30, EventDefine::Game_Day_30},
    {14, EventDefine::Game_Day_14}, {7, EventDefine::Game_Day_7},   {6, EventDefine::Game_Day_6},
    {5, EventDefine::Game_Day_5},   {4, EventDefine::Game_Day_4},   {3, EventDefine::Game_Day_3},
    {2, EventDefine::Game_Day_2},
};

constexpr int kLevelsInGroup = 500;

/// True only the first time.
bool claimFlag(std::string_view key) {
    if (ZQPlayerPrefs::GetBool(key, false))
        return false;
    // Saved before the caller sends, so an event that gets lost on its way is not tried again.
    ZQPlayerPrefs::SaveBool(key, true);
    return true;
}

} // namespace

void ZQGameAnalytics::Init() {
    lastGameComplete = ZQPlayerPrefs::GetInt(PrefsKey_LastGameComplete, 0);
    firstGameStart = ZQPlayerPrefs::GetBool(EventDefine::First_Game_Start, false);
    firstGameLogin = FirstGameLogin();
}

DateTime ZQGameAnalytics::FirstGameLogin() {
    const std::string stamp = ZQPlayerPrefs::GetString(PrefsKey_FirstGameLogin, "");
    return TimerUtils::UnixTimeStampToDateTime(Utils::ParserInt(stamp, Utils::GetUnixTime()));
}

bool ZQGameAnalytics::LogFirstGameStart() {
    // Set even if the event went out in an earlier run, because LogEventGameComplete checks this
    // member.
    firstGameStart = true;
    if (!claimFlag(EventDefine::First_Game_Start))
        return false;
    AnalyticsManager::Instance().OnEvent(EventDefine::First_Game_Start);
    ZQPlayerPrefs::SaveString(PrefsKey_FirstGameLogin, std::to_string(Utils::GetUnixTime()));
    return true;
}

int ZQGameAnalytics::LogEventGameComplete() {
    if (!firstGameStart)
        return lastGameComplete;
    SaveGameCompleteTimes();
    const auto* reached = std::ranges::find(kCompletedGames, lastGameComplete, &Milestone::count);
    if (reached != std::end(kCompletedGames)) {
        OnEventGameComplete(reached->event);
        // The fifth game sends Game_Complete_5 and then makes it the dimension. This does not
        // depend on the event's flag, so an event already claimed still sets the dimension.
        if (reached->count >= kRegularPlayer)
            AnalyticsManager::Instance().SetCustomDimension01(reached->event, true);
    }
    return lastGameComplete;
}

void ZQGameAnalytics::SaveGameCompleteTimes() {
    // Stays at the largest int instead of overflowing. Saving after each game lets Init resume the
    // count in the next run.
    lastGameComplete = saturatingAdd(lastGameComplete, 1);
    ZQLog::Debug(fmt::format("SaveGameCompleteTimes : {}", lastGameComplete));
    ZQPlayerPrefs::SaveInt(PrefsKey_LastGameComplete, lastGameComplete);
}

void ZQGameAnalytics::OnEventGameComplete(const std::string& key) {
    if (claimFlag(key))
        AnalyticsManager::Instance().OnEvent(key);
}

void ZQGameAnalytics::LogEventDayLogin() const {
    const int loginDay = TimerUtils::CompareIntervalDays(firstGameLogin, TimerUtils::Now()) + 1;
    for (const Milestone& bucket : kReturnDays) {
        // The first match is the highest day reached, and the loop ends there. A player back on
        // day 20 sends day14_login with the value 20; a day7_login missed before is not made up.
        // Day 1 matches no row.
        if (loginDay >= bucket.count)
            return OnEventDayLogin(bucket.event, loginDay);
    }
}

void ZQGameAnalytics::OnEventDayLogin(const std::string& key, int loginDay) {
    if (claimFlag(key))
        AnalyticsManager::Instance().OnEvent(key, static_cast<float>(loginDay));
}

std::string ZQGameAnalytics::LevelGroupKey(int levelId, std::string_view format) {
    // Ids up to 500, zero and negatives included, fall into group 1; 750 gives 750 / 500 + 1 = 2,
    // hence "MainLevel_02".
    return LevelIndexKey(levelId <= kLevelsInGroup ? 1 : levelId / kLevelsInGroup + 1, format);
}

std::string ZQGameAnalytics::LevelIndexKey(int levelId, std::string_view format) {
    constexpr std::string_view kDigitsField = "{0:D";
    std::string pattern(format);
    // Rewrites the "D" width into fmt's zero padding: "L{0:D5}" becomes "L{0:05}", and level 42
    // gives "L00042". A plain "{0}" passes through untouched.
    if (const std::size_t field = pattern.find(kDigitsField); field != std::string::npos)
        pattern.replace(field, kDigitsField.size(), "{0:0");
    // The pattern is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(pattern), levelId);
}

} // namespace tavorin::ZQ
