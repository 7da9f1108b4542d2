// Stands in for the service kit's Android classes, answering from the host's device.
#pragma once

#include "platform/Host.h"
#include "platform/system/System.h"

#include <algorithm>

namespace tavorin::platform {

inline std::string storePageUrl(std::string_view packageName) {
    return "market://details?id=" + std::string(packageName);
}

/// The host takes the place of the current activity.
struct AndroidTools {
    std::string_view className;

    bool isTabletDevice(const Host& activity) const { return activity.device.tablet; }
    bool isPackageInstalled(const Host& activity, std::string_view packageName) const {
        return std::ranges::count(activity.device.installedPackages, packageName) > 0;
    }
    bool openGooglePlayAppDetail(const Host& activity, std::string_view packageName) const {
        return activity.system.openUrl(storePageUrl(packageName));
    }
};

} // namespace tavorin::platform
