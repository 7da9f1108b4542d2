// Retention events for a game that wants them: first start, completed games and return days.
#pragma once

#include "core/kit/TimerUtils.h"

namespace tavorin::ZQ {

/// Each event is sent once for each installation, guarded by a preference flag of its own name.
class ZQGameAnalytics {
public:
    static constexpr std::string_view PrefsKey_LastGameComplete = "LastGameComplete";
    static constexpr std::string_view PrefsKey_FirstGameLogin = "FirstGameLogin";

    ZQGameAnalytics() { Init(); }

    void Init();
    /// Now, when the first start is unknown.
    static DateTime FirstGameLogin();
    /// False when it had been reported before.
    bool LogFirstGameStart();

    /// Counts a game, unless the first start is still unreported, and returns the count.
    int LogEventGameComplete();
    void SaveGameCompleteTimes();
    static void OnEventGameComplete(const std::string& key);
    int GetLastGameComplete() const { return lastGameComplete; }

    void LogEventDayLogin() const;
    static void OnEventDayLogin(const std::string& key, int loginDay);

    /// A format has one field, "{0}" or, for at least two digits, "{0:D2}".
    static std::string LevelGroupKey(int levelId, std::string_view format);
    static std::string MainLevelGroupKey(int levelId) { return LevelGroupKey(levelId, "MainLevel_{0:D2}"); }
    static std::string DailyLevelGroupKey(int levelId) { return LevelGroupKey(levelId, "DailyLevel_{0:D2}"); }
    static std::string LevelIndexKey(int levelId, std::string_view format = "L{0:D5}");

private:
    int lastGameComplete = 0;
    bool firstGameStart = false;
    DateTime firstGameLogin;
};

} // namespace tavorin::ZQ
