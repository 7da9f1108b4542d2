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
