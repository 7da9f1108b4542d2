/*
 * Splits an option string into names and values and finds them by a linear search.
 */
#include "kit/config/Options.h"

#include "core/levels/GridText.h"

#include <algorithm>

namespace tavorin::ZQ {

Options::Options(std::string_view optionString) {
    for (const std::string_view piece : split(optionString, ';')) {
        const std::size_t equals = piece.find('=');
        // Pieces without "=" or without a name are dropped: "a=1;=2;b;a=3" leaves only a, with the
        // value 3.
        if (equals == std::string_view::npos || equals == 0)
            continue;
        const std::string_view name = piece.substr(0, equals);
        const std::string_view value = piece.substr(equals + 1);
        if (const auto known = std::ranges::find(mEntries, name, &Entry::first); known != mEntries.end())
            known->second = value;
        else
            mEntries.emplace_back(name, value);
    }
}

// The pointer leads into mEntries, so it must not outlive these options.
const std::string* Options::find(std::string_view name) const {
    const auto found = std::ranges::find(mEntries, name, &Entry::first);
    return found == mEntries.end() ? nullptr : &found->second;
}

} // namespace tavorin::ZQ
