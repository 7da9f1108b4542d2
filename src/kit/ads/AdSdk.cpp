#include "kit/ads/AdSdk.h"

#include "core/kit/PackageInstalledUtils.h"
#include "core/kit/ZQLog.h"
#include "engine/services/MessageBus.h"
#include "kit/config/AdConfig.h"
#include "kit/config/AdUtils.h"
#include "kit/rating/RateController.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

constexpr double kConfigPollInterval = 0.2;
constexpr int kPollsBeforeError = 100;

void redirectIfForced(const AdConfig& config) {
    if (config.force_redirect == AdConfig::kRedirectAtStart && Utils::IsAbsoluteUrl(config.redirect_url) &&
        !PackageInstalledUtils::IsInstalled(AdUtils::GetUrlParameter(config.redirect_url, "id")))
        AdUtils::OpenEscapedUrl(config.redirect_url);
}

} // namespace

void AdSdk::DebugLog(std::string_view text) {
    ZQLog::Debug(TAG, fmt::format("[3002] {}", text));
}

bool AdSdk::AwaitsRating() {
    return AdConfig::Instance().adAfterRate && !RateController::Instance().rated();
}

void AdSdk::Init(Node& go, AdCreateAdItemCallback item) {
    createAdItemCallback = std::move(item);
    canvasGo = go;
    if (std::exchange(isInited, true)) {
        DebugLog("AdSdk Already init ads!");
        for (const Entry& entry : adList)
            entry.item->ChangeParent(go);
        return;
    }
    pauseDT = host().clock.utcNow();
    run(RunStart());
}

Routine AdSdk::RunStart() {
    const AdConfig& config = AdConfig::Instance();
    for (std::int64_t polls = 1; !config.ready; ++polls) {
        co_await seconds(kConfigPollInterval);
        if (polls == kPollsBeforeError)
            bus().broadcast<AdSdkError>(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::fetch_remoteconfig_error);
    }

    redirectIfForced(config);
    if (const std::string& version = host().device.version; version == config.skip_version) {
        DebugLog(fmt::format("Application.version: {}, con version: {}", version, config.skip_version));
        co_return;
    }
    DebugLog(config.IsMediationOpen() ? "DoInitMediationAds!" : "DoInitAds!");
    if (!createAdItemCallback)
        ZQLog::Error(TAG, "createAdItem is null, init ads error!");
    else if (config.IsMediationOpen())
        DoInitMediationAds();
    else
        DoInitAds();
}

void AdSdk::DoInitAds() {
    for (const std::string& provider : AdConfig::Instance().providers) {
        if (auto item = CreateItem(provider); item && !item->IsMediationClass())
            InitItem(KeepItem(provider, std::move(item)));
    }
    AnnounceItems();
    RequestAllAds();
}

// The requests wait for the mediation item's mediation_inited.
void AdSdk::DoInitMediationAds() {
    for (const std::string& provider : AdConfig::Instance().mediation_providers) {
        if (auto item = CreateItem(provider))
            KeepItem(provider, std::move(item));
    }
    const auto initEach = [this](bool mediating, const char* logLine) {
        for (const Entry& entry : adList) {
            if (entry.item->IsMediationClass() != mediating)
                continue;
            DebugLog(logLine + entry.item->ToString());
            InitItem(*entry.item);
        }
    };
    initEach(false, "DoInitMediationAds 1 adList : ");
    initEach(true, "DoInitMediationAds 2 mediation adList : ");
    AnnounceItems();
}

std::unique_ptr<AdBase> AdSdk::CreateItem(const std::string& provider) {
    std::unique_ptr<AdBase> item = createAdItemCallback(provider);
    if (item && provider == "own")
        AdoptSelfAdItem(*item);
    return item;
}

AdBase& AdSdk::KeepItem(const std::string& provider, std::unique_ptr<AdBase> item) {
    item->SetBannerPosition(mBannerPosition);
    adList.push_back({provider, std::move(item)});
    return *adList.back().item;
}

void AdSdk::InitItem(AdBase& item) {
    item.Init(*canvasGo, [this](AdBase& sender, AdEvent event) {
        adEventsQueue.post([this, &sender, event] { FireEvent(sender, event); });
    });
}

void AdSdk::AnnounceItems() {
    isAdInited = true;
    bus().broadcast(MESSAGE_ADSDK_ADITEMS_READY);
}

void AdSdk::RequestAllAds() {
    for (const auto& [provider, item] : adList) {
        if (IsMuteAd())
            item->SetMute();
        item->RequestBanner();
        item->RequestInterstitial();
        item->RequestVideo();
        item->RequestRVInti();
    }
    isRequestAd = true;
}

void AdSdk::SetAdItemActive(std::string_view adItemName, bool active) {
    for (const Entry& entry : adList) {
        if (entry.provider == adItemName)
            entry.item->SetActive(active);
    }
}

void AdSdk::SetOrientation(bool landscape, bool hideBanner, bool forceReqAd, double delay) {
    isLandscape = landscape;
    DebugLog(fmt::format("SetOrientation isLandscape:{},force:{}hideBanner:{}", boolText(landscape),
                         boolText(forceReqAd), boolText(hideBanner)));
    if (hideBanner)
        HideBanner();
    if (forceReqAd && isAdInited)
        DelayCallback(delay, handler(*this, &AdSdk::RequestAllAds));
}

void AdSdk::FireEvent(AdBase& item, AdEvent event) {
    DebugLog(fmt::format("FireEvent:{},event:{}", item.ToString(), nameOf(event)));
    bus().broadcast<AdBase&, AdEvent>(MESSAGE_ADSDK_EVENT, item, event);
    switch (event) {
    case AdEvent::banner_loaded:
        ShowBanner();
        break;
    case AdEvent::rewardvideo_finished:
        if (rewardedVideoFinishCallback)
            rewardedVideoFinishCallback.runOnce();
        else
            bus().broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
        [[fallthrough]];
    case AdEvent::interstitial_closed:
        if (!currentBanner)
            ShowBanner();
        break;
    case AdEvent::rvinterstitial_show_failed:
    case AdEvent::rvinterstitial_finished:
        rewardInterstitialCallback.runOnce(event == AdEvent::rvinterstitial_finished);
        break;
    case AdEvent::mediation_inited:
        if (item.IsMediationClass() && !std::exchange(isMediationInited, true))
            RequestAllAds();
        break;
    default:
        break;
    }
}

void AdSdk::ShowBanner() {
    if (!AdConfig::Instance().showBanner || AwaitsRating() || !CanShowBanner())
        return;
    AdBase* best = nullptr;
    for (const auto& [provider, item] : adList) {
        if (!item->IsBannerLoaded())
            continue;
        DebugLog(fmt::format(" ad = {}, IsBannerLoaded = True, priority = {}", item->ToString(),
                             item->priorityBanner));
        if (!best || item->priorityBanner > best->priorityBanner)
            best = item.get();
    }
    if (!best)
        return;
    if (currentBanner && currentBanner != best) {
        DebugLog("Hide Current banner : " + currentBanner->ToString());
        HideBanner();
    }
    DebugLog("Refresh banner!");
    currentBanner = best;
    best->ShowBanner();
    bannerStateCallback(best->IsBannerLoaded());
    bus().broadcast<AdBase&, AdEvent>(MESSAGE_ADSDK_EVENT, *best, AdEvent::banner_show);
}

void AdSdk::HideBanner() {
    bannerStateCallback(false);
    if (AdBase* banner = std::exchange(currentBanner, nullptr))
        banner->HideBanner();
}

bool AdSdk::CanShowBanner() const {
    const bool allowed = !checkShowBannerCallback || checkShowBannerCallback();
    DebugLog(fmt::format("CanShowBanner : {}", boolText(allowed)));
    return allowed;
}

} // namespace tavorin::ZQ
