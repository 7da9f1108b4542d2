#include "platform/Desktop.h"

#include <fmt/core.h>

#include <random>

namespace tavorin::platform {

Desktop::Desktop(const std::filesystem::path& dataFolder, const WindowOptions& options)
    : lock(dataFolder), preferences(dataFolder / "prefs.db"), window(options) {
    if (const auto& damaged = preferences.movedAside())
        fmt::print(stderr, "tavorin: the saved state was damaged and has been moved to {}\n",
                   damaged->string());
    host.device.country = localeCountry();
    host.dataFolder = dataFolder;
    host.assetFolders = {shippedFolder() / "assets"};
    host.seed = std::random_device()();
}

} // namespace tavorin::platform
