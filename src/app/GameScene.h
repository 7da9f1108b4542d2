// The game's one scene.
#pragma once

#include "platform/storage/Assets.h"

namespace tavorin {

/// The level database among the running engine's assets, as a file that the database can open. Throws
/// std::runtime_error when there is none.
std::filesystem::path shippedLevelDatabase();

/// Fills the running engine's scene; the game starts with its next frame. Throws when the level database
/// cannot be used.
void buildGameScene(const std::filesystem::path& levelDatabase);

} // namespace tavorin
