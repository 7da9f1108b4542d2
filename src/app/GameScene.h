// The game's one scene.
#pragma once

#include <filesystem>

namespace tavorin {

/// Fills the running engine's scene; the game starts with its next frame. Throws when the level database
/// cannot be used.
void buildGameScene(const std::filesystem::path& levelDatabase);

} // namespace tavorin
