/*
 * Draws whole numbers from one generator, which is kept as engine state and seeded when it is
 * made.
 */
#include "engine/services/Random.h"

#include "engine/Engine.h"
#include "platform/Host.h"

#include <random>

namespace tavorin {
namespace {

struct Source {
    std::mt19937 generator{host().seed};
};

} // namespace

int randomRange(int min, int max) {
    // The distribution includes both its ends, hence max - 1: (0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(engineState<Source>().generator);
}

} // namespace tavorin
