/*
 * Fetches a JSON object and keeps its strings, numbers and booleans by key. A failed request or
 * unreadable text leaves the previous values in place and does not call onUpdated. The getters
 * share one lookup that falls back to the type's default.
 */
#include "kit/clients/local/HttpRemoteSettings.h"

#include "core/kit/ZQLog.h"
#include "core/records/RecordJson.h"
#include "engine/services/WebRequest.h"

#include <algorithm>

namespace tavorin::ZQ {

void HttpRemoteSettings::fetch() {
    if (!address.empty())
        run(runFetch());
}

Routine HttpRemoteSettings::runFetch() {
    WebRequest request = WebRequest::get(address);
    while (!request.isDone())
        co_await nextFrame();
    if (!request.error().empty()) {
        ZQLog::Warning("cannot fetch the remote settings: " + request.error());
        co_return;
    }
    try {
        read(request.body());
    } catch (const RecordError& error) {
        ZQLog::Warning(std::string("cannot read the remote settings: ") + error.what());
        co_return;
    }
    onUpdated();
}

void HttpRemoteSettings::read(std::string_view text) {
    const Json settings = parseJson(text);
    if (!settings.is_object())
        throw RecordError("expected an object");
    // Cleared only once the text has proved to be an object, so a bad answer does not cost the
    // values already held.
    mValues.clear();
    // Nulls, arrays and nested objects are passed over, so their keys read as absent. Whole
    // numbers are stored as double too, which leaves one numeric type to look up.
    for (const auto& [key, value] : settings.items()) {
        if (value.is_string())
            mValues[key] = value.get<std::string>();
        else if (value.is_number())
            mValues[key] = value.get<double>();
        else if (value.is_boolean())
            mValues[key] = value.get<bool>();
    }
}

template <class T>
T HttpRemoteSettings::valueOf(std::string_view key) const {
    const auto found = mValues.find(key);
    // The stored type must match exactly, with no conversion: the string "5" read through getFloat
    // gives 0.
    const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

std::string HttpRemoteSettings::getString(std::string_view key) const {
    return valueOf<std::string>(key);
}

float HttpRemoteSettings::getFloat(std::string_view key) const {
    // Converting a double beyond float's range is undefined, so 1e300 is first brought down to the
    // largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(valueOf<double>(key), -kLargest, kLargest));
}

bool HttpRemoteSettings::getBool(std::string_view key) const {
    return valueOf<bool>(key);
}

} // namespace tavorin::ZQ
