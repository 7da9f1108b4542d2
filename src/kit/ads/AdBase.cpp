/*
 * Holds what ad networks have in common: ids and priorities from the configuration, the gate
 * before a request, failure counts and the events sent to the owner. Init prepares all of it and
 * then calls OnInit. A request passes through RequestIf to the matching OnRequest method, and
 * failures come back through the LoadFailed and Failed methods. Priorities double as switches: at
 * zero or below a format is not requested.
 */
#include "kit/ads/AdBase.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "kit/ads/AdSdk.h"
#include "kit/config/AdConfig.h"

#include <fmt/core.h>

namespace tavorin::ZQ {

void AdBase::ChangeParent(Node& go) {
    goParent = go;
}

void AdBase::Init(Node& go, EventCallback callback) {
    const AdConfig& config = AdConfig::Instance();
    retryInterval = config.retry_interval;
    retryTimes = config.retry_times;
    // Stored before the calls below, so that an event raised during OnInit already reaches the
    // owner.
    eventCallback = std::move(callback);
    bannerRetry = interstitialRetry = rewardVideoRetry = rectangleRetry = rvintiRetry = 0;
    bannerLoaded = interstitialLoaded = rvintiLoaded = false;
    goParent = go;
    SetActive(true);
    GetAdIds();
    // Comes last, because the ids and priorities have to be in place when the network starts.
    OnInit();
}

void AdBase::SetActive(bool active) {
    DebugLog(fmt::format("SetActive {}", boolText(active)));
    if (active)
        GetPriority();
    else
        priorityBanner = priorityInterstitial = priorityVideo = priorityRectangle = priorityRVInti = 0;
    DebugLog(fmt::format("Priority priorityBanner:{}, priorityInterstitial:{}, priorityVideo:{}, "
                         "priorityRectangle:{}, priorityRVInti:{}",
                         priorityBanner, priorityInterstitial, priorityVideo, priorityRectangle,
                         priorityRVInti));
}

void AdBase::GetPriority() {
    // Each format has its own option group, with one entry per network: if ToString gives "net",
    // the banner priority is "net_b" in "banner_opts". The present value is the default, so a
    // missing entry leaves the priority as it is.
    const auto read = [name = ToString()](int& priority, std::string_view key, const char* suffix) {
        priority = AdConfig::GetOptAsInt(AdConfig::Instance().GetOpts(key), name + suffix, priority);
    };
    read(priorityBanner, "banner_opts", "_b");
    read(priorityInterstitial, "full_opts", "_f");
    read(priorityVideo, "video_opts", "_v");
    read(priorityRectangle, "rect_opts", "_r");
    read(priorityRVInti, "rfull_opts", "_rf");
}

void AdBase::GetAdIds() {
    const std::string name = ToString();
    const Options ids = AdConfig::Instance().GetOpts(name + "_ids");
    // Without a group for this network the ids set earlier stay in force. Inside a group, an id
    // that is missing keeps its earlier value too.
    if (ids.empty()) {
        DebugLog("GetAdIds get ad ids failed.");
        return;
    }
    idBanner = AdConfig::GetOptAsString(ids, name + "_b", idBanner);
    idInterstitail = AdConfig::GetOptAsString(ids, name + "_f", idInterstitail);
    idVideo = AdConfig::GetOptAsString(ids, name + "_v", idVideo);
    idRectangle = AdConfig::GetOptAsString(ids, name + "_r", idRectangle);
    idRVInti = AdConfig::GetOptAsString(ids, name + "_rf", idRVInti);
    appKey = AdConfig::GetOptAsString(ids, "app_key", "");
}

void AdBase::RequestBanner() {
    RequestIf(AdConfig::Instance().showBanner, priorityBanner, AdEvent::banner_request,
              &AdBase::OnRequestBanner);
}

void AdBase::RequestInterstitial() {
    RequestIf(AdConfig::Instance().showInterstitial, priorityInterstitial, AdEvent::interstitial_request,
              &AdBase::OnRequestInterstitial);
}

void AdBase::RequestVideo() {
    RequestIf(AdConfig::Instance().showRewardedVideo, priorityVideo, AdEvent::rewardvideo_request,
              &AdBase::OnRequestVideo);
}

void AdBase::RequestRVInti() {
    RequestIf(AdConfig::Instance().showRVInti, priorityRVInti, AdEvent::rvinterstitial_request,
              &AdBase::OnRequestRVInti);
}

void AdBase::RequestIf(bool formatOn, int priority, AdEvent event, Request load) {
    if (!formatOn || priority <= 0)
        return;
    // The request event goes out before the load, so the owner sees it ahead of any result that
    // the load reports at once.
    SafeCallback(event);
    (this->*load)();
}

// Tests an id before a load and logs the complaint only when there is none, so a caller can simply
// return on false.
bool AdBase::HasId(const std::string& id, std::string_view complaint) const {
    if (id.empty())
        DebugLog(complaint);
    return !id.empty();
}

void AdBase::OnBannerLoadFailed(const std::string& error) {
    DebugLog("RequestBanner OnAdFailedToLoad error: " + error);
    // Cleared before the event, so that the owner no longer sees a loaded banner. The failure is
    // counted after it, so code run by the callback still reads the old count.
    bannerLoaded = false;
    SafeCallback(AdEvent::banner_failed);
    ++bannerRetry;
}

void AdBase::OnIntiLoadFailed(const std::string& error) {
    DebugLog("interstitial OnAdFailedToLoad error: " + error);
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_failed);
    ++interstitialRetry;
}

void AdBase::OnRewardVideoFailed(const std::string& error) {
    DebugLog("rewardvideo OnAdFailedToLoad error: " + error);
    SafeCallback(AdEvent::rewardvideo_failed);
    ++rewardVideoRetry;
}

void AdBase::OnRVIntiFailed(const std::string& error) {
    DebugLog("Reward Interstitial LoadFailed: " + error);
    // Counted before the event, so a callback that asks CanRetryRVIntiReq already has this failure
    // included.
    ++rvintiRetry;
    SafeCallback(AdEvent::rvinterstitial_failed);
}

bool AdBase::CanRetryRVIntiReq() const {
    const int failures = rvintiRetry;
    DebugLog(fmt::format("CanRetryRVIntiReq: {} ,retryTimes: {}", boolText(CanRetryReq(failures)), failures));
    return CanRetryReq(failures);
}

void AdBase::RetryLater(RetryTest canRetry, Request request) {
    // The test is made now, not when the delay ends. If it fails, nothing is scheduled and the
    // chain of retries stops.
    if ((this->*canRetry)())
        AdSdk::Instance().DelayCallback(GetRetryInterval(), handler(*this, request));
}

Callback AdBase::Raising(AdEvent event) {
    // Keeps a pointer to this object and looks up the owner's callback only when it runs, so it
    // must not outlive the object.
    return [this, event] { SafeCallback(event); };
}

BannerPlace AdBase::GetBannerPlace() const {
    if (bannerPosition == AdBannerPosition::Custom)
        return {BannerPlace::Edge::Custom, bannerPosX, bannerPosY};
    // The coordinates matter only for Custom; any position other than Custom and Top counts as the
    // bottom edge.
    return {bannerPosition == AdBannerPosition::Top ? BannerPlace::Edge::Top : BannerPlace::Edge::Bottom};
}

void AdBase::SafeCallback(AdEvent adEvent) {
    // Passes the object along with the event, so one callback can serve several networks. Without
    // a callback the event is dropped.
    if (eventCallback)
        eventCallback(*this, adEvent);
}

void AdBase::DebugLog(std::string_view text) const {
    // Prefixes the network's name. The switch saves only this last step, since callers have built
    // their text by then.
    if (debugLog)
        ZQLog::Debug(TAG, fmt::format("{} {}", ToString(), text));
}

} // namespace tavorin::ZQ
