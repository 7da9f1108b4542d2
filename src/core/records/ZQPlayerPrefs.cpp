/*
 * Passes the kit's reads and writes to the shared preference store. Each write asks for a flush at
 * once, so callers need no save step of their own.
 */
#include "core/records/ZQPlayerPrefs.h"

#include "core/kit/ZQLog.h"
#include "platform/storage/Preferences.h"

namespace tavorin::ZQ {

int ZQPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return preferences().getInt(key, defaultValue);
}

void ZQPlayerPrefs::SaveInt(std::string_view key, int value) {
    preferences().setInt(key, value);
    flushPreferences();
}

std::string ZQPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return preferences().getString(key, defaultValue);
}

void ZQPlayerPrefs::SaveString(std::string_view key, std::string value) {
    preferences().setString(key, std::move(value));
    flushPreferences();
}

void ZQPlayerPrefs::SaveJsonText(std::string_view name, std::string text) {
    const std::string subject = "Save name: " + std::string(name);
    ZQLog::Debug(subject + " , value : " + text);
    // SaveJsonData passes an empty text for data that is not an object. Nothing is written then,
    // and the record saved before stays as it was.
    if (text.empty())
        ZQLog::Warning(subject + " , ToJson error!");
    else
        SaveString(name, std::move(text));
}

} // namespace tavorin::ZQ
