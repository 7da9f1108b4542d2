/*
 * Starts the kit in a fixed order: settings, analytics, configuration, notifications and, one
 * frame later, the ad manager. The ad manager is handed two callbacks bound to this object: one
 * builds an ad item from a provider name, the other opens the ad break on the stored canvas. The
 * settings pointer fetched during Init is used again whenever an ad item is built. Without
 * settings the steps that depend on them are skipped and the start goes on.
 */
#include "kit/startup/AdLogicManager.h"

#include "core/kit/ZQLog.h"
#include "kit/ads/AdSdk.h"
#include "kit/ads/networks/AdAdmob.h"
#include "kit/ads/networks/AdCorvane.h"
#include "kit/ads/networks/AdFacebook.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/GaAnalytics.h"
#include "kit/clients/local/HttpRemoteSettings.h"
#include "kit/config/AdConfig.h"
#include "kit/config/CorvaneRemoteConfig.h"
#include "kit/config/DefaultConfig.h"
#include "kit/dialogs/ZQAdBreak.h"
#include "kit/promotion/SelfAdWrapper.h"
#include "kit/startup/ZQSdkSettings.h"
#include "platform/Host.h"

#include <algorithm>

namespace tavorin::ZQ {
namespace {

// Gives each ad class a creator of the same signature, so that the table below can hold them as
// plain function pointers.
template <class Item>
std::unique_ptr<AdBase> make() {
    return std::make_unique<Item>();
}

struct Provider {
    std::string_view name;
    std::unique_ptr<AdBase> (*makeItem)();
};

// The lookup compares whole names with case, so "admob" and "admob2" are separate entries and
// "AdMob" matches none.
constexpr Provider kProviders[]{
    {"admob", make<AdAdmob>},   {"admob2", make<AdAdmob2>}, {"admob3", make<AdAdmob3>},
    {"admobm", make<AdAdmobM>}, {"u3d", make<AdCorvane>},   {"fb", make<AdFacebook>},
    {"fb2", make<AdFacebook2>}, {"fb3", make<AdFacebook3>}, {"own", make<SelfAdWrapper>},
};

} // namespace

void AdLogicManager::Init(Node& canvas, double /*delayInitAds*/,
                          NotificationSettingCallback ntfSettingCallback, bool skipNtf) {
    // The exchange reads the old flag and sets it in one step, so a repeated call leaves before it
    // can replace the canvas or the hook.
    if (std::exchange(inited, true))
        return;
    canvasGo = canvas;
    notificationSettingCallback = std::move(ntfSettingCallback);
    initSkipNtf = skipNtf;

    // This has to come before the steps below: it sets the log type for their messages and the
    // settings pointer that supplies the remote address.
    InitSettings();

    ZQLog::Debug("Init InitAnalytics");
    AnalyticsManager::Instance().Init({std::make_shared<GaAnalytics>()});

    ZQLog::Debug("Init AdConfig");
    HttpRemoteSettings& remote = HttpRemoteSettings::Instance();
    remote.address = settings ? settings->remoteSettingsUrl : "";
    AdConfig::Instance().Init(
        {std::make_shared<DefaultConfig>(), std::make_shared<CorvaneRemoteConfig>(remote)});

    // The null argument keeps the hook stored above, because InitNotification replaces it only
    // with one that is set.
    if (!initSkipNtf)
        InitNotification(nullptr);
    run(InitAdSdk());
}

void AdLogicManager::InitSettings() {
    settings = ZQSdkSettings::Instance();
    if (!settings)
        return;
    AdSdk::REMOTECONFIG_MODE() = settings->remoteConfigMode;
    ZQLog::SetLogType(settings->isLogEnable || host().verbose ? ZQLog::Enable_ALL : ZQLog::Enable_None);
    settings->LogInfo();
}

void AdLogicManager::InitNotification(NotificationSettingCallback ntfSettingCallback) {
    if (ntfSettingCallback)
        notificationSettingCallback = std::move(ntfSettingCallback);
    ZQLog::Debug("Init NotificationManager");
    NotificationManager::Instance().Init(notificationSettingCallback);
}

Routine AdLogicManager::InitAdSdk() {
    // Init's parameters are out of reach once this resumes, so the canvas is taken from the
    // member.
    co_await nextFrame();
    AdSdk::Instance().Init(*canvasGo, std::bind_front(&AdLogicManager::OnCreateAdItem, this));
    AdSdk::Instance().SetAdBreakItemCallback(std::bind_front(&AdLogicManager::GetAdBreakItem, this));
}

std::unique_ptr<AdBase> AdLogicManager::OnCreateAdItem(const std::string& adProvider) const {
    const auto* provider = std::ranges::find(kProviders, adProvider, &Provider::name);
    std::unique_ptr<AdBase> item = provider == std::end(kProviders) ? nullptr : provider->makeItem();
    // An unknown provider arrives here as null, which AddAdTestDevice ignores, and null is then
    // returned to the caller.
    AddAdTestDevice(item.get());
    return item;
}

void AdLogicManager::AddAdTestDevice(AdBase* adBase) const {
    if (!adBase || !settings || settings->adTestDevice.empty())
        return;
    adBase->AddTestDevice(settings->adTestDevice);
    ZQLog::Debug("adBase: " + adBase->ToString() + ",AddTestDevice: " + settings->adTestDevice);
}

Node& AdLogicManager::GetAdBreakItem() const {
    return ZQFloatDialog::Create<ZQAdBreak>(*canvasGo, "ZQAdBreak").node();
}

} // namespace tavorin::ZQ
