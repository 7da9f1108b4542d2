// Option strings such as "admob=1;fb=2", the form of every configuration value.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavorin::ZQ {

/// Values by exact name, in the order in which each name first appeared.
class Options {
public:
    using Entry = std::pair<std::string, std::string>;

    Options() = default;
    /// An entry splits at its first "=", nothing is trimmed, and a repeated name takes the later value.
    explicit Options(std::string_view optionString);

    /// Null for a name that is absent.
    const std::string* find(std::string_view name) const;

    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};

} // namespace tavorin::ZQ
