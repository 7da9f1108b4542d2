// The service kit's logger: time-stamped, tagged lines, with a switch for each level.
#pragma once

#include <string_view>

namespace tavorin::ZQ {

/// Any thread may write while the engine runs.
class ZQLog {
public:
    static constexpr std::string_view TAG = "[ZQ]";
    static constexpr int Enable_None = 0;
    static constexpr int Enable_Debug = 1;
    static constexpr int Enable_Info = 2;
    static constexpr int Enable_Warning = 4;
    static constexpr int Enable_Error = 8;
    /// A request for all four levels, not a bit of the mask.
    static constexpr int Enable_ALL = 16;

    static void Debug(std::string_view text) { Debug(TAG, text); }
    static void Info(std::string_view text) { Info(TAG, text); }
    static void Warning(std::string_view text) { Warning(TAG, text); }
    static void Error(std::string_view text) { Error(TAG, text); }
    static void Debug(std::string_view module, std::string_view text);
    static void Info(std::string_view module, std::string_view text);
    static void Warning(std::string_view module, std::string_view text);
    static void Error(std::string_view module, std::string_view text);

    /// Also switches the whole program's log on, or off for Enable_None.
    static void SetLogType(int logType);
    /// The mask of enabled levels.
    static int flag();
};

} // namespace tavorin::ZQ
