// Hands a store's record to its merge when the saves open late. Include it from source files only.
#pragma once

#include "core/records/RecordJson.h"
#include "core/records/RecordMerge.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <type_traits>

namespace tavorin {

namespace detail {

/// The merge gives the merged text, or none when the record cannot be merged.
using TextMerge = std::function<std::optional<std::string>(const std::string& file, const std::string* held)>;

/// Only while the owner lives does the merge tell the screens, or the player, what came of it.
void mergeAtLateOpen(const Object& owner, std::string_view key, TextMerge merge);

/// A text that does not read as the record is kept aside, as at the start's read.
void keepAsideAtLateOpen(std::string_view key, const std::string& text, std::string_view reason);

template <class T>
std::optional<T> readAs(std::string_view text, std::string* why = nullptr) {
    try {
        return parseRecord<T>(text);
    } catch (const RecordError& error) {
        if (why)
            *why = error.what();
        return std::nullopt;
    }
}

} // namespace detail

/// From now on, when the file opens late and holds the record newer than it was read, the record is merged by
/// the rule from this base, and the owner takes the result in place of its own, to show from the next frame.
/// A file's version that does not read as the record leaves the owner's, and is kept under its key plus
/// ".damaged", as a start keeps it.
template <class T, class Owner, class Take>
void mergeAtLateOpen(Owner& owner, std::string_view key, T base, std::type_identity_t<MergeRule<T>> rule,
                     Take take) {
    detail::mergeAtLateOpen(
        owner, key,
        [life = Ref<Object>(owner), key = std::string(key), base = std::move(base), rule,
         take = std::move(take)](const std::string& fileText, const std::string* heldText) mutable {
            // A store that has not saved its record since the start holds it as it was.
            std::string why;
            const std::optional<T> file = detail::readAs<T>(fileText, &why);
            if (!file && !fileText.empty())
                detail::keepAsideAtLateOpen(key, fileText, why);
            const std::optional<T> held = heldText ? detail::readAs<T>(*heldText) : base;
            if (!file)
                return std::optional(heldText ? *heldText : recordText(base));
            if (!held)
                return std::optional(fileText);
            std::optional<T> merged = rule(Versions<T>{base, *file, *held});
            // Both sides now hold the file's version: a later merge starts from it.
            base = *file;
            if (life)
                take(merged.value_or(*file));
            return merged ? std::optional(recordText(*merged)) : std::nullopt;
        });
}

} // namespace tavorin
