/*
 * Passes each line to the sink or, without one, to stderr. Logging starts switched off, so nothing
 * comes out before setEnabled(true).
 */
#include "engine/services/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tavorin::Log {
namespace {

std::atomic<bool> gEnabled = false;
std::mutex gMutex;
Sink gSink;

void write(Level level, const char* prefix, std::string_view line) {
    if (!gEnabled)
        return;
    // The lock is held while the sink runs and is not recursive, so a sink must neither write to
    // the log nor call setSink().
    const std::lock_guard lock(gMutex);
    if (gSink)
        gSink(level, line);
    else
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace

void info(std::string_view line) {
    write(Level::Info, "", line);
}

void warning(std::string_view line) {
    write(Level::Warning, "warning: ", line);
}

void error(std::string_view line) {
    write(Level::Error, "error: ", line);
}

bool enabled() {
    return gEnabled;
}

void setEnabled(bool enabled) {
    gEnabled = enabled;
}

void setSink(Sink sink) {
    const std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

} // namespace tavorin::Log
