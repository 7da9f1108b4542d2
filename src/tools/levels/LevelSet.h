// The shipped levels as the text tables of one folder, a line for each level.
#pragma once

#include "core/levels/DataLevel.h"

#include <filesystem>
#include <vector>

namespace tavorin {

struct ProvenLevel {
    DataLevel level;
    /// The good player's three-star game: each volley's aim in tenths of a degree.
    std::vector<int> solution;
};

/// Needs a running engine. Throws TableError.
std::vector<ProvenLevel> readLevelSet(const std::filesystem::path& folder);
void writeLevelSet(const std::vector<ProvenLevel>& levels, const std::filesystem::path& folder);

} // namespace tavorin
