// The game's record store: each record is one JSON text under a fixed key. Include it from source files only.
#pragma once

#include "core/records/RecordJson.h"
#include "core/records/SavedState.h"
#include "engine/scene/Singleton.h"

#include <optional>

namespace tavorin {

class GameSaveData final : public Singleton<GameSaveData> {
public:
    /// A save that holds no progress, only a countdown's step, may reach the disk when convenient.
    template <class T>
    void Save(std::string_view name, const T& data,
              platform::Durability durability = platform::Durability::Soon) {
        SaveText(name, recordText(data), durability);
    }

    /// No record when the entry is missing or empty; for an int, 0. Throws RecordError when it is unreadable.
    template <class T>
    auto Load(std::string_view name) {
        const std::string text = GetData(name);
        if constexpr (std::same_as<T, int>)
            return text.empty() ? 0 : parseRecord<int>(text);
        else
            return text.empty() ? std::nullopt : std::optional(parseRecord<T>(text));
    }

    /// What the stores use: an unreadable record is logged, set aside and counts as missing.
    template <class T>
    std::optional<T> LoadOrSetAside(std::string_view name) {
        try {
            return Load<T>(name);
        } catch (const RecordError& error) {
            setAsideDamaged(name, unreadableRecordLine(name, error.what()));
            return std::nullopt;
        }
    }

    /// A list of the length of the defaults: the saved entries, then the defaults for those that are missing.
    template <List T>
    T LoadWhole(std::string_view name, T defaults) {
        if (const auto saved = LoadOrSetAside<T>(name)) {
            if (saved->size() > defaults.size())
                setAsideDamaged(name, unreadableRecordLine(name, "the list is too long"));
            std::copy_n(saved->begin(), std::min(saved->size(), defaults.size()), defaults.begin());
        }
        return defaults;
    }

    std::string GetData(std::string_view name) const;
    bool Exist(std::string_view name) const;

private:
    static void SaveText(std::string_view name, std::string text, platform::Durability durability);
};

} // namespace tavorin
