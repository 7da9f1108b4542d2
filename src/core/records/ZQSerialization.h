// Records that carry a list or a dictionary, since the service kit saves objects only.
#pragma once

#include "core/records/RecordJson.h"

#include <map>

namespace tavorin::ZQ {

template <class... Types>
class ZQSerialization;

template <class T>
class ZQSerialization<T> {
public:
    ZQSerialization() = default;
    explicit ZQSerialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

    template <class Fields>
    void describe(Fields& field) {
        field("target", target);
    }

private:
    std::vector<T> target;
};

/// Written as two lists whose entries at one index form a pair.
template <class TKey, class TValue>
class ZQSerialization<TKey, TValue> {
public:
    ZQSerialization() = default;
    explicit ZQSerialization(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Throws RecordError for a repeated key.
    void OnAfterDeserialize() {
        target.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!target.emplace(keys[i], values[i]).second)
                throw RecordError("a key of the dictionary is repeated");
        }
    }

    template <class Fields>
    void describe(Fields& field) {
        field("keys", keys);
        field("values", values);
    }

private:
    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;
};

} // namespace tavorin::ZQ
