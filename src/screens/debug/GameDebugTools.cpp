/*
 * Joins typed pieces and unlocks debug mode when the whole text equals the key.
 */
#include "screens/debug/GameDebugTools.h"

#include "engine/services/MessageBus.h"

namespace tavorin {

GameDebugTools::GameDebugTools() : debugKey(TAVORIN_DEBUG_SEQUENCE) {}

void GameDebugTools::SetPW(std::string_view s) {
    keyStr += s;
    CheckPW();
}

void GameDebugTools::CheckPW() {
    if (IsDebug() || keyStr != debugKey)
        return;
    // The empty key is what IsDebug reads as unlocked, so it is cleared before listeners hear of
    // it.
    debugKey.clear();
    bus().broadcast(Msg_DebugStateChanged);
}

} // namespace tavorin
