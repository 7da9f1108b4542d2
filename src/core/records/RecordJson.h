// The text form of saved records. Include it from source files only: it is slow to compile.
//
// A record lists its members, in the order in which they are written:
//
//     template <class Fields> void describe(Fields& field) { field("coins", coins); }
//
// Members may be bool, numbers, enumerations, strings, records and vectors of these. A record may also have
// OnBeforeSerialize() and OnAfterDeserialize().
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tavorin {

using Json = nlohmann::ordered_json;

/// A text is not JSON, or not of the record's shape.
class RecordError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws RecordError, also for nesting deeper than any record's.
Json parseJson(std::string_view text);
/// Compact.
std::string jsonText(const Json& json);

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json toJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(toJson<typename T::value_type>(element));
        return array;
    } else {
        T record = value;
        if constexpr (requires { record.OnBeforeSerialize(); })
            record.OnBeforeSerialize();
        Json object = Json::object();
        auto write = [&object](const char* name, const auto& member) { object[name] = toJson(member); };
        record.describe(write);
        return object;
    }
}

/// Members that the text lacks keep their values, and members that the record lacks are ignored.
template <class T>
void fromJson(const Json& json, T& value) {
    const auto expect = [&json](bool holds, const char* what) {
        if (!holds)
            throw RecordError(std::string("expected ") + what + " but found " + jsonText(json).substr(0, 40));
    };
    if constexpr (std::same_as<T, bool>) {
        expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        fromJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        expect(json.is_number_unsigned()
                   ? std::in_range<T>(json.get<std::uint64_t>())
                   : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
               "an integer in range");
        value = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(),
               "a number in range");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        expect(json.is_string() || json.is_null(), "a text");
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else if constexpr (List<T>) {
        expect(json.is_array(), "a list");
        value.clear();
        for (const Json& entry : json) {
            typename T::value_type element{};
            fromJson(entry, element);
            value.push_back(std::move(element));
        }
    } else {
        expect(json.is_object(), "an object");
        auto read = [&json](const char* name, auto& member) {
            if (const auto found = json.find(name); found != json.end())
                fromJson(*found, member);
        };
        value.describe(read);
        if constexpr (requires { value.OnAfterDeserialize(); })
            value.OnAfterDeserialize();
    }
}

template <class T>
std::string recordText(const T& record) {
    return jsonText(toJson(record));
}

/// Throws RecordError.
template <class T>
T parseRecord(std::string_view text) {
    T record{};
    fromJson(parseJson(text), record);
    return record;
}

} // namespace tavorin
