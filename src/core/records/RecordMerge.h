// The rules by which a store's record takes in the file's newer version when the saves open late.
#pragma once

#include "core/stores/Saturating.h"

#include <optional>

namespace tavorin {

/// A record's three versions at a late open.
template <class T>
struct Versions {
    /// What the store made of the record at its start: as it was read, or its default when there was none.
    const T& base;
    /// The file's, which the store never read.
    const T& file;
    /// The store's now, with the player's changes since the start.
    const T& held;
};

/// What a store makes of its record's versions. None when they cannot be merged: the file's version stays.
template <class T>
using MergeRule = std::optional<T> (*)(const Versions<T>&);

/// A counter: the file's, with the player's change since the start.
constexpr int counted(int base, int file, int held) {
    return saturatingAdd(file, static_cast<long long>(held) - base);
}

/// A choice: the player's, if it changed since the start, else the file's.
template <class V>
V chosen(const V& base, const V& file, const V& held) {
    return held == base ? file : held;
}

/// Applies a rule to one member of all three versions.
template <class T, class Member, class Rule>
auto eachOf(const Versions<T>& versions, Member T::*member, Rule rule) {
    return rule(versions.base.*member, versions.file.*member, versions.held.*member);
}

} // namespace tavorin
