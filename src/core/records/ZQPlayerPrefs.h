// The service kit's typed access to the preference store. Include it from source files only.
#pragma once

#include "core/records/RecordJson.h"
#include "core/records/SavedState.h"

#include <optional>

namespace tavorin::ZQ {

class ZQPlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SaveInt(std::string_view key, int value);
    static bool GetBool(std::string_view key, bool defaultValue) {
        return GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SaveString(std::string_view key, std::string value);

    /// An unreadable record is logged, set aside and counts as missing.
    template <class T>
    static std::optional<T> LoadFromJson(std::string_view name) {
        try {
            const std::string text = GetString(name, "");
            return text.empty() ? std::nullopt : std::optional(parseRecord<T>(text));
        } catch (const RecordError& error) {
            setAsideDamaged(name, unreadableRecordLine(name, error.what()));
            return std::nullopt;
        }
    }

    template <class T>
    static std::optional<T> Load(std::string_view name) {
        return LoadFromJson<T>(name);
    }

    /// The kit stores objects only; a list has to be wrapped in a record.
    template <class T>
    static void SaveJsonData(std::string_view name, const T& data) {
        const Json json = toJson(data);
        SaveJsonText(name, json.is_object() ? jsonText(json) : std::string());
    }

private:
    static void SaveJsonText(std::string_view name, std::string text);
};

} // namespace tavorin::ZQ
