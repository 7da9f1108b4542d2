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

/// Replays an action on the file's text of a record.
using TextReplay = std::function<void(const std::string& file)>;

void replayAtLateOpen(const Object& owner, std::string_view key, TextReplay replay);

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
/// the rule from this base, and the owner takes the result in place of its own, to show from the next frame;
/// a taker that asks for them is handed the three versions too. A file's version that does not read as the
/// record leaves the owner's, and is kept under its key plus ".damaged", as a start keeps it.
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
            if (life) {
                if constexpr (std::is_invocable_v<Take&, T, const Versions<T>&>)
                    take(merged.value_or(*file), Versions<T>{base, *file, *held});
                else
                    take(merged.value_or(*file));
            }
            // Both sides now hold the file's version: a later merge starts from it.
            base = *file;
            return merged ? std::optional(recordText(*merged)) : std::nullopt;
        });
}

/// While the file is away, an action of the player's that the file may show already, such as a purchase or a
/// claim: when the file opens late, once every record is merged and before the merge is saved, the action
/// is replayed on the file's version of the record under the key, and undone when that no longer meets its
/// condition. A file whose record is as it was read, or does not read, meets every condition that the
/// player's own met. While the file is open, the action stands as it is.
template <class T, class Owner, class Holds, class Undo>
void replayAtLateOpen(Owner& owner, std::string_view key, Holds holds, Undo undo) {
    detail::replayAtLateOpen(owner, key,
                             [holds = std::move(holds), undo = std::move(undo)](const std::string& fileText) {
                                 const std::optional<T> file = detail::readAs<T>(fileText);
                                 if (file && !holds(*file))
                                     undo(*file);
                             });
}

} // namespace tavorin
