// Everything that the engine is given by the machine it runs on.
#pragma once

#include "platform/storage/Assets.h"
#include "platform/system/Device.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tavorin::platform {

class AudioOut;
class Clock;
class Preferences;
class System;

/// The services are borrowed and must outlive the engine.
struct Host {
    Clock& clock;
    AudioOut& audio;
    System& system;
    Preferences& preferences;
    Device device;
    /// Absolute.
    std::filesystem::path dataFolder;
    AssetPlaces assets;
    std::uint32_t seed = 0;
    bool verbose = false;
};

} // namespace tavorin::platform
