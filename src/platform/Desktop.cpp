/*
 * Assembles the machine's services into the host that an engine is given, and flushes the saves at
 * a normal quit. Trouble with the preferences is printed to stderr, while an unusable store at the
 * start ends construction with an exception.
 */
#include "platform/Desktop.h"

#include <fmt/core.h>

#include <csignal>
#include <random>

namespace tavorin::platform {
namespace {

Preferences openPreferences(const std::filesystem::path& dataFolder, const RecordCheck& check) {
    // A write past the limit on file size then fails like one to a full disk, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Preferences(dataFolder / "prefs.db", check);
    } catch (const DatabaseError& error) {
        throw std::runtime_error(std::string("cannot use the data folder: ") + error.what());
    }
}

} // namespace

// Members are built in the order of their declaration: lock, window, preferences, audio, clock and
// then the host, which refers to the others. If one throws, those already built are destroyed in
// reverse order.
Desktop::Desktop(const std::filesystem::path& dataFolder, const WindowOptions& options,
                 const RecordCheck& check)
    : lock(dataFolder), window(options), preferences(openPreferences(dataFolder, check)) {
    const auto report = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            fmt::print(stderr, "tavorin: {}\n", line);
    };
    report(preferences.lossReport());
    preferences.reportLateOpens(report);
    host.device.country = localeCountry();
    // An absolute path keeps its meaning if the working directory changes later.
    host.dataFolder = std::filesystem::absolute(dataFolder);
    host.assets = shippedAssets();
    host.seed = std::random_device()();
}

void Desktop::saveBeforeQuit() {
    if (const Unsaved unsaved = preferences.flushBeforeQuit(); !unsaved.keys.empty())
        fmt::print(stderr, "tavorin: {}\n", unsaved.message());
    // Asked after the flush, so that a shortage met during the flush can be reported too.
    if (preferences.outOfSpace())
        fmt::print(stderr,
                   "tavorin: the disk ran out of room for the saves; free some space before the next game\n");
}

} // namespace tavorin::platform
