// The kit's settings, authored as JSON in the asset "ZQSdk/Settings".
#pragma once

#include "kit/config/RemoteConfigProvider.h"

namespace tavorin::ZQ {

struct ZQSdkSettings {
    /// Where the asset is kept in the project.
    static constexpr std::string_view ZQSdkSettingsDir = "assets";
    static constexpr std::string_view ZQSdkSettingsDirResDir = "assets/ZQSdk";
    static constexpr std::string_view ZQSdkSettingsFile = "assets/ZQSdk/Settings.json";

    /// Null, and tried again at the next use, when the asset is missing or unreadable.
    static const ZQSdkSettings* Instance();
    /// The asset is edited by hand.
    static void WriteSettingsToFile() {}

    void LogInfo() const;

    /// Registered as a test device with every ad item.
    std::string adTestDevice;
    bool isInfoLogEnable = false;
    bool isDebugLogEnable = false;
    bool isWarringLogEnable = false;
    bool isExceptionLogEnable = false;
    /// The one log switch that is obeyed.
    bool isLogEnable = false;
    RemoteMode remoteConfigMode = RemoteMode::Corvane;
    /// Where the remote configuration is fetched from.
    std::string remoteSettingsUrl;
    bool isAdmobOpenbidding = false;
    bool isForceAdLocalConfig = false;
    std::string umengAppKey;
    std::string umengChannel;

    template <class Fields>
    void describe(Fields& field) {
        field("adTestDevice", adTestDevice);
        field("isInfoLogEnable", isInfoLogEnable);
        field("isDebugLogEnable", isDebugLogEnable);
        field("isWarringLogEnable", isWarringLogEnable);
        field("isExceptionLogEnable", isExceptionLogEnable);
        field("isLogEnable", isLogEnable);
        field("remoteConfigMode", remoteConfigMode);
        field("remoteSettingsUrl", remoteSettingsUrl);
        field("isAdmobOpenbidding", isAdmobOpenbidding);
        field("isForceAdLocalConfig", isForceAdLocalConfig);
        field("umengAppKey", umengAppKey);
        field("umengChannel", umengChannel);
    }
};

} // namespace tavorin::ZQ
