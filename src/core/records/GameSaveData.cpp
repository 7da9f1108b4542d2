/*
 * Passes record texts to and from the preferences; a save sets the text before it flushes, so that
 * the flush can cover the new text.
 */
#include "core/records/GameSaveData.h"

#include "platform/storage/Preferences.h"

namespace tavorin {

void GameSaveData::SaveText(std::string_view name, std::string text, platform::Durability durability) {
    preferences().setString(name, std::move(text));
    flushPreferences(durability);
}

std::string GameSaveData::GetData(std::string_view name) const {
    return preferences().getString(name);
}

bool GameSaveData::Exist(std::string_view name) const {
    return preferences().has(name);
}

} // namespace tavorin
