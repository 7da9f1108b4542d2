/*
 * Filters log lines by level, stamps them with the local time and hands them to the engine's log.
 * The four level methods share one write step, which reads the mask that SetLogType sets.
 */
#include "core/kit/ZQLog.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

#include <fmt/chrono.h>

#include <atomic>

namespace tavorin::ZQ {
namespace {

constexpr int kAllLevels =
    ZQLog::Enable_Debug | ZQLog::Enable_Info | ZQLog::Enable_Warning | ZQLog::Enable_Error;

/// Other threads read it, so it cannot be engine state; MaskReset gives it the engine's lifetime.
std::atomic<int> gMask = kAllLevels;

struct MaskReset {
    ~MaskReset() { gMask = kAllLevels; }
};

void write(int level, void (*output)(std::string_view), std::string_view module, std::string_view text) {
    // With a mask of 12, Warning (4) and Error (8) pass, while Info gives 12 & 2 = 0 and stops
    // before its line is formatted.
    if ((gMask & level) != level || !Log::enabled())
        return;
    // The count is already local time, so gmtime splits it without applying the time zone again.
    const std::time_t local = host().clock.localNow().time_since_epoch().count();
    output(fmt::format("{:%Y-%m-%d %H:%M:%S} {} {}", fmt::gmtime(local), module, text));
}

} // namespace

void ZQLog::Debug(std::string_view module, std::string_view text) {
    write(Enable_Debug, Log::info, module, text);
}

void ZQLog::Info(std::string_view module, std::string_view text) {
    write(Enable_Info, Log::info, module, text);
}

void ZQLog::Warning(std::string_view module, std::string_view text) {
    write(Enable_Warning, Log::warning, module, text);
}

void ZQLog::Error(std::string_view module, std::string_view text) {
    write(Enable_Error, Log::error, module, text);
}

void ZQLog::SetLogType(int logType) {
    engineState<MaskReset>();
    // Enable_ALL is 16, which shares no bit with a level; stored as it is, it would silence all
    // four.
    gMask = logType == Enable_ALL ? kAllLevels : logType;
    Log::setEnabled(logType != Enable_None);
}

int ZQLog::flag() {
    return gMask;
}

} // namespace tavorin::ZQ
