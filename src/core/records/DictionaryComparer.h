// Compares two dictionaries under an equality of the caller's choice for their values.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace tavorin {

template <class TKey, class TValue>
class DictionaryComparer {
public:
    using Dictionary = std::map<TKey, TValue>;
    using Equality = std::function<bool(const TValue&, const TValue&)>;

    explicit DictionaryComparer(Equality equality = std::equal_to<TValue>())
        : valueComparer(std::move(equality)) {}

    bool Equals(const Dictionary& x, const Dictionary& y) const {
        using Entry = typename Dictionary::value_type;
        return std::ranges::equal(x, y, {}, &Entry::first, &Entry::first) &&
               std::ranges::equal(x, y, valueComparer, &Entry::second, &Entry::second);
    }

    /// No hash can agree with an arbitrary equality.
    [[noreturn]] int GetHashCode(const Dictionary&) const { throw std::logic_error("not implemented"); }

private:
    Equality valueComparer;
};

} // namespace tavorin
