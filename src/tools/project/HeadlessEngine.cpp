/*
 * Assembles the host from the machine's own devices and temporary folder; only the seed and the
 * verbosity come from the options.
 */
#include "tools/project/HeadlessEngine.h"

namespace tavorin {

platform::Host HeadlessMachine::boot(const HeadlessOptions& options) {
    platform::Host host{mManualClock, mAudio, mSystem, mPreferences};
    host.dataFolder = mDataFolder.path();
    host.assets = platform::shippedAssets();
    host.seed = options.seed;
    host.verbose = options.verbose;
    return host;
}

} // namespace tavorin
