/*
 * Takes the project from the engine's state by reference, so callers can assign it in place.
 */
#include "tools/project/AuthoringProject.h"

#include "engine/Engine.h"

namespace tavorin {

AuthoringProject& authoringProject() {
    return engineState<AuthoringProject>();
}

} // namespace tavorin
