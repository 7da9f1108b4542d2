// The service kit's bridges to its Android classes. Elsewhere they answer false or do nothing.
#pragma once

#include "core/kit/PackageInstalledUtils.h"
#include "engine/scene/Callback.h"
#include "platform/system/AndroidTools.h"

#include <optional>

namespace tavorin::ZQ {

class AndroidDeviceInfo {
public:
    static std::optional<platform::AndroidTools> InstallReferrerToolsClass();
    static bool IsTabletDevice();
};

class DeviceUtils {
public:
    static bool IsTablet() { return AndroidDeviceInfo::IsTabletDevice(); }
};

class ZQAndroidUtils {
public:
    static std::optional<platform::AndroidTools> ZQAndroidUtilsClass();
    static bool IsTabletDevice();
    static bool IsPackageInstalled(const std::string& packageName);
    static void OpenGooglePlayAppDetail(const std::string& packageName);

    /// Takes an event's name and value. Analytics, which lives in a higher layer, listens here.
    static Signal<const std::string&, float>& AnalyticsHook();
};

class ZQAndroidPlatformUtils final : public PlatformUtilsAbstract {
public:
    bool IsPackageInstalled(const std::string& packageName) override {
        return ZQAndroidUtils::IsPackageInstalled(packageName);
    }
};

} // namespace tavorin::ZQ
