/*
 * Looks for a package in three places, cheapest first: the application's own identifier, the list
 * of packages already found, and the platform hook if one is set.
 */
#include "core/kit/PackageInstalledUtils.h"

#include "core/kit/ZQLog.h"
#include "engine/Engine.h"
#include "platform/Host.h"

#include <algorithm>

namespace tavorin::ZQ {
namespace {

struct Packages {
    std::vector<std::string> installed;
    std::unique_ptr<PlatformUtilsAbstract> hook;
};

} // namespace

bool PackageInstalledUtils::IsInstalled(const std::string& packageName) {
    if (packageName == host().device.identifier)
        return true;
    bool installed = std::ranges::count(allInstalledPackages(), packageName) > 0;
    if (!installed && platformUtils() && platformUtils()->IsPackageInstalled(packageName)) {
        // Only a positive answer is remembered. A package found once is not asked about again,
        // while a missing one is asked about each time, so a later installation is noticed.
        allInstalledPackages().push_back(packageName);
        installed = true;
    }
    ZQLog::Debug((installed ? "Is Installed : " : "Not Installed : ") + packageName);
    return installed;
}

std::vector<std::string>& PackageInstalledUtils::allInstalledPackages() {
    return engineState<Packages>().installed;
}

std::unique_ptr<PlatformUtilsAbstract>& PackageInstalledUtils::platformUtils() {
    return engineState<Packages>().hook;
}

} // namespace tavorin::ZQ
