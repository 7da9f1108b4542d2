// Has both players play finished levels in the real game, and sums up how they did.
#pragma once

#include "tools/levels/Batch.h"
#include "tools/levels/LevelSet.h"

namespace tavorin {

class Arena;

struct Verdict {
    int id = 0;
    int stars = 0;
    int volleys = 0;
    /// The stored solution no longer earned three stars, so the good player played anew.
    bool searched = false;
    int carelessGames = 0;
    int carelessWins = 0;
};

/// The levels are by id. The careless player gets that many games on each, and more on the gentle ones.
std::vector<Verdict> verifyLevels(const std::vector<ProvenLevel>& levels, const Arena& arena,
                                  const Batch& batch, int carelessGames);

/// A table with a line for each pack that was played.
std::string packReport(const std::vector<Verdict>& verdicts);

} // namespace tavorin
