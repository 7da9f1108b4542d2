// The base of the ad items, each of which adapts one source of ads to the ad manager.
#pragma once

#include "engine/scene/Callback.h"
#include "kit/ads/AdEvents.h"
#include "kit/clients/AdTypes.h"

#include <atomic>
#include <string>

namespace tavorin {
class Node;
}

namespace tavorin::ZQ {

enum class AdBannerPosition { Top, Bottom, Custom };

/// A network may call back on a thread of its own. There an item may use its atomic members, the failure
/// operations, SafeCallback and DebugLog, and nothing else.
class AdBase : public Object {
public:
    using AdEvent = ZQ::AdEvent;
    using EventCallback = std::function<void(AdBase&, AdEvent)>;

    static constexpr std::string_view TAG = "[ZQ.AdBase]";

    /// The item's name, which keys its priorities and ids in the configuration.
    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(Node& go);
    /// Reads the item's configuration and starts its network.
    virtual void Init(Node& go, EventCallback callback);
    virtual void AddTestDevice(const std::string& /*deviceId*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual void SetBannerPosition(AdBannerPosition position) { bannerPosition = position; }
    virtual bool IsMediationClass() const { return false; }

    /// Each does nothing unless the format is on and this item has a priority for it.
    void RequestBanner();
    void RequestInterstitial();
    void RequestVideo();
    void RequestRVInti();

    virtual bool IsBannerLoaded() { return false; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual bool IsRVInterstitalLoaded() { return false; }
    virtual bool IsRectangleLoaded() { return false; }

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual void ShowRewardedInterstitial() {}
    virtual void ShowRectangle(int /*x*/, int /*y*/) {}
    virtual void HideRectangle() {}

    /// Off sets every priority to 0; on reads them again.
    void SetActive(bool active);

    /// Every event of an item goes through here.
    void SafeCallback(AdEvent adEvent);
    void DebugLog(std::string_view text) const;

    /// The item's weight for each format. At 0 it never requests that format.
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    int priorityRectangle = 0;
    int priorityRVInti = 0;

    /// Pixels, for the position Custom.
    int bannerPosX = 0;
    int bannerPosY = 0;
    bool debugLog = true;

protected:
    static constexpr int bannerSize = 50;

    virtual void OnInit() {}
    virtual void OnRequestBanner() {}
    virtual void OnRequestRectangle() {}
    virtual void OnRequestInterstitial() {}
    virtual void OnRequestVideo() {}
    virtual void OnRequestRVInti() {}

    /// Each raises the format's failure event and counts the failure.
    void OnBannerLoadFailed(const std::string& error);
    void OnIntiLoadFailed(const std::string& error);
    void OnRewardVideoFailed(const std::string& error);
    void OnRVIntiFailed(const std::string& error);

    bool CanRetryReq(int reqTimes) const { return reqTimes < retryTimes; }
    bool CanRetryBannerReq() const { return CanRetryReq(bannerRetry); }
    bool CanRetryIntiReq() const { return CanRetryReq(interstitialRetry); }
    bool CanRetryVideoReq() const { return CanRetryReq(rewardVideoRetry); }
    bool CanRetryRVIntiReq() const;
    int GetRetryInterval() const { return retryInterval; }

    /// One format's Request operation, retry test and failure operation.
    using Request = void (AdBase::*)();
    using RetryTest = bool (AdBase::*)() const;
    using FailureReport = void (AdBase::*)(const std::string& error);

    /// Repeats the request after the retry interval, if the test passes now.
    void RetryLater(RetryTest canRetry, Request request);

    /// False, with the complaint logged, for an empty id.
    bool HasId(const std::string& id, std::string_view complaint) const;

    /// A handler that raises the event.
    Callback Raising(AdEvent event);
    BannerPlace GetBannerPlace() const;

    void GetPriority();
    void GetAdIds();

    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    /// The ad canvas.
    Ref<Node> goParent;

    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idRVInti;
    std::string idVideo;
    std::string idRectangle;

    std::atomic<bool> bannerLoaded = false;
    std::atomic<bool> rectangleLoaded = false;
    std::atomic<bool> interstitialLoaded = false;
    std::atomic<bool> rvintiLoaded = false;

    /// Failed loads since the last good one; for rewarded interstitials, since the start.
    std::atomic<int> bannerRetry = 0;
    std::atomic<int> interstitialRetry = 0;
    std::atomic<int> rewardVideoRetry = 0;
    std::atomic<int> rectangleRetry = 0;
    std::atomic<int> rvintiRetry = 0;

    /// Unix seconds of the last load.
    std::atomic<int> bannerStamp = 0;
    std::atomic<int> interstitialStamp = 0;
    std::atomic<int> rewardedVideoStamp = 0;
    std::atomic<int> retangleStamp = 0;
    std::atomic<int> rvintiStamp = 0;

private:
    void RequestIf(bool formatOn, int priority, AdEvent event, Request load);

    EventCallback eventCallback;
    /// Seconds.
    int retryInterval = 0;
    int retryTimes = 0;
};

class SelfAdCampaign;

/// The base of the item that shows the maker's own campaigns.
class AdSelfBase : public AdBase {
public:
    using AdBase::ShowInterstitial;
    virtual void ShowInterstitial(SelfAdCampaign& /*adUnit*/, const std::string& /*tracking*/) {}
};

} // namespace tavorin::ZQ
