/*
 * Puts questions about the device to AndroidTools objects, each made for a named Android class.
 * Every call gets its object through androidClass, which gives none when the device is not
 * Android, and the callers turn that into false or into doing nothing.
 */
#include "core/kit/AndroidUtils.h"

#include "core/kit/ZQLog.h"
#include "engine/Engine.h"

namespace tavorin::ZQ {
namespace {

using platform::AndroidTools;

struct Hooks {
    Signal<const std::string&, float> analytics;
};

// Callers must test the result before using it, as the && in the queries does.
std::optional<AndroidTools> androidClass(std::string_view name) {
    return host().device.isAndroid() ? std::optional(AndroidTools{name}) : std::nullopt;
}

} // namespace

std::optional<AndroidTools> AndroidDeviceInfo::InstallReferrerToolsClass() {
    return androidClass("zq.sdk.tools.DeviceInfo");
}

bool AndroidDeviceInfo::IsTabletDevice() {
    const auto tools = InstallReferrerToolsClass();
    return tools && tools->isTabletDevice(host());
}

std::optional<AndroidTools> ZQAndroidUtils::ZQAndroidUtilsClass() {
    return androidClass("zq.sdk.tools.Utils");
}

bool ZQAndroidUtils::IsTabletDevice() {
    const auto tools = ZQAndroidUtilsClass();
    return tools && tools->isTabletDevice(host());
}

bool ZQAndroidUtils::IsPackageInstalled(const std::string& packageName) {
    const auto tools = ZQAndroidUtilsClass();
    return tools && tools->isPackageInstalled(host(), packageName);
}

// An empty name is logged as an error on any platform and sends no event. On Android the event's
// value is 1 if the page was opened and 0 if not.
void ZQAndroidUtils::OpenGooglePlayAppDetail(const std::string& packageName) {
    if (packageName.empty())
        ZQLog::Error("OpenGooglePlayAppDetail error! packageName IsNullOrEmpty!");
    else if (const auto tools = ZQAndroidUtilsClass())
        AnalyticsHook()("OpenGooglePlayAppDetail",
                        tools->openGooglePlayAppDetail(host(), packageName) ? 1 : 0);
}

Signal<const std::string&, float>& ZQAndroidUtils::AnalyticsHook() {
    return engineState<Hooks>().analytics;
}

} // namespace tavorin::ZQ
