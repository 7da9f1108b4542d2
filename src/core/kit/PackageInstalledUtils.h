// Tells whether an application is on the device, so that it is not advertised to its own users.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tavorin::ZQ {

class PlatformUtilsAbstract {
public:
    virtual ~PlatformUtilsAbstract() = default;

    virtual bool IsPackageInstalled(const std::string& packageName) = 0;
};

class PackageInstalledUtils {
public:
    static bool IsInstalled(const std::string& packageName);

    /// Those found installed so far.
    static std::vector<std::string>& allInstalledPackages();
    /// While it is empty, as it is in the game, only the application itself counts as installed.
    static std::unique_ptr<PlatformUtilsAbstract>& platformUtils();
};

} // namespace tavorin::ZQ
