/*
 * Keeps the wanted source in the engine's state and returns a reference for setting it.
 */
#include "kit/config/RemoteConfigProvider.h"

#include "engine/Engine.h"

namespace tavorin::ZQ {
namespace {

struct Wanted {
    RemoteMode mode = RemoteMode::Corvane;
};

} // namespace

RemoteMode& wantedRemoteMode() {
    return engineState<Wanted>().mode;
}

} // namespace tavorin::ZQ
