#include "core/records/SavedState.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "platform/Host.h"
#include "platform/storage/Preferences.h"

namespace tavorin {

platform::Preferences& preferences() {
    return host().preferences;
}

void flushPreferences() {
    try {
        preferences().flush();
    } catch (const platform::DatabaseError& error) {
        Log::error(std::string("cannot save: ") + error.what());
    }
}

std::optional<std::string> lostSavesNotice() {
    for (const std::string& line : preferences().lossReport())
        Log::warning(line);
    if (!preferences().lostAny())
        return std::nullopt;
    return preferences().recovery() && preferences().recovery()->incomplete()
               ? "Your saved progress was damaged. Everything that could be found again has been "
                 "restored, but some of your latest progress may be lost."
               : "Your latest progress could not be saved when the game last closed, so some of it may be "
                 "lost.";
}

void setAsideDamaged(std::string_view key, const std::string& logLine) {
    Log::error(logLine);
    preferences().setString(std::string(key) + ".damaged", preferences().getString(key));
    flushPreferences();
}

std::string unreadableRecordLine(std::string_view key, std::string_view reason) {
    return "cannot read the saved record " + std::string(key) + ": " + std::string(reason);
}

void mendNegativeCount(std::string_view key, int& count) {
    if (count >= 0)
        return;
    setAsideDamaged(key, unreadableRecordLine(key, "a count is negative"));
    count = 0;
}

} // namespace tavorin
