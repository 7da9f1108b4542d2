// An engine for a tool to work on: no window, no sound, a virtual clock, and nothing saved afterwards.
#pragma once

#include "engine/Simulator.h"
#include "platform/audio/AudioOut.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clock.h"
#include "platform/system/System.h"

namespace tavorin {

struct HeadlessOptions {
    std::uint32_t seed = 1;
    bool verbose = false;
};

/// What the engine borrows; a base class, so that it is made first and goes last.
class HeadlessMachine {
protected:
    platform::Host boot(const HeadlessOptions& options);

    platform::ManualClock mManualClock;

private:
    platform::TempFolder mDataFolder;
    platform::Preferences mPreferences{platform::Database::kInMemory};
    platform::SilentAudio mAudio;
    platform::RecordingSystem mSystem;
};

/// Its scene starts empty.
class HeadlessEngine : private HeadlessMachine, public Simulator {
public:
    explicit HeadlessEngine(const HeadlessOptions& options = {}) : Simulator(boot(options), mManualClock) {}
};

} // namespace tavorin
