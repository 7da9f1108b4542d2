// The ad manager: the one entry point for banners, interstitials and rewarded ads.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/ads/AdBase.h"
#include "kit/clients/MainThreadQueue.h"
#include "kit/config/RemoteConfigProvider.h"

#include <chrono>
#include <optional>

namespace tavorin::ZQ {

/// Null for a provider name that is unknown.
using AdCreateAdItemCallback = std::function<std::unique_ptr<AdBase>(const std::string& adProvider)>;
using AdBreakItemCallback = std::function<Node&()>;
using AdCheckShowBannerCallback = std::function<bool()>;
using AdCheckShowSelfAdCallback = std::function<bool()>;
using AdIsMuteCallback = std::function<bool()>;
using AdBannerStateCallback = Signal<bool>;

class AdSdk final : public Singleton<AdSdk> {
public:
    /// Item names that an interstitial must not come from.
    using Exclusions = std::vector<std::string>;

    static constexpr std::string_view TAG = "[ZQ.AdSdk]";

    /// Both take effect only when they are set before the kit starts.
    static AdBannerPosition& BANNER_POSITION() { return Instance().mBannerPosition; }
    static RemoteMode& REMOTECONFIG_MODE() { return wantedRemoteMode(); }

    // The start, events and the banner (AdSdk.cpp).

    /// Waits for the configuration, then creates its items. A later call only changes canvas and factory.
    void Init(Node& go, AdCreateAdItemCallback item);
    void SetAdBreakItemCallback(AdBreakItemCallback callback) { adBreakItemCallback = std::move(callback); }
    void SetAdItemActive(std::string_view adItemName, bool active);
    void SetOrientation(bool landscape, bool hideBanner, bool forceReqAd, double delay);
    bool IsLandscape() const { return isLandscape; }
    bool IsMuteAd() const { return adIsMuteCallback && adIsMuteCallback(); }
    void DelayCallback(double delay, Callback callback) { run(DoWaitFor(delay, std::move(callback))); }

    /// Shows the loaded banner of the highest priority.
    void ShowBanner();
    void HideBanner();
    bool CanShowBanner() const;

    // Full-screen ads (AdSdkFullScreen.cpp).

    /// True when an item was chosen; its ad follows after the configured delay.
    bool ShowInterstitial(const Exclusions& exclude = {});
    /// The same, when the pacing allows one at this play count.
    bool ShowSmartInterstitial(int times, const Exclusions& exclude = {});
    bool IsShowAdBreak(const AdBase& ad) const;

    bool IsVideoReady() const;
    int GetVideoReadyCount() const;
    /// The callback runs when the reward is earned. Without one, MESSAGE_REWARDED_VIDEO_COMPLETE is sent.
    void ShowRewardedVideo(Callback videoFinishCallback);

    bool IsRewardInterstitialReady() const;
    /// The callback gets true for a reward and false when nothing could be shown. An ad that the player
    /// leaves early does not call it.
    void ShowRewardInterstitial(Signal<bool> callback);

    bool IsRectangleReady() const;

    // The maker's own campaigns (AdSdkCampaigns.cpp).

    bool IsShowSelfAd();
    /// The next campaign for the gift icon, and for the quit prompt. Null when none is ready.
    SelfAdCampaign* GetRecommendCampaign();
    static SelfAdCampaign* GetQuitSelfAdCampaign();
    void ShowInterstitial(SelfAdCampaign& campaign, const std::string& tracking);

    /// The items exist.
    bool isAdInited = false;

    // Optional hooks.

    AdCheckShowBannerCallback checkShowBannerCallback;
    AdCheckShowSelfAdCallback checkShowSelfAdCallback;
    /// Told whether a banner is showing.
    AdBannerStateCallback bannerStateCallback;
    AdIsMuteCallback adIsMuteCallback;

private:
    struct Entry {
        std::string provider;
        std::unique_ptr<AdBase> item;
    };
    using LoadedQuery = bool (AdBase::*)();

    static void DebugLog(std::string_view text);
    /// The configuration holds unrewarded ads back until the player has rated the game.
    static bool AwaitsRating();

    void onUpdate() override { adEventsQueue.drain(); }
    void onApplicationPause(bool paused) override;

    Routine RunStart();
    void DoInitAds();
    void DoInitMediationAds();
    std::unique_ptr<AdBase> CreateItem(const std::string& provider);
    AdBase& KeepItem(const std::string& provider, std::unique_ptr<AdBase> item);
    void InitItem(AdBase& item);
    void AnnounceItems();
    void RequestAllAds();
    void FireEvent(AdBase& item, AdEvent event);

    int CountLoaded(LoadedQuery loaded) const;
    /// The log line takes an item's name, whether it is loaded, its priority and the running total.
    AdBase* Choose(LoadedQuery loaded, int AdBase::*priority, std::string_view logLine,
                   const Exclusions& exclude = {}) const;
    void ReportNoFill(AdSdkError error) const;
    Routine RunInterstitial(AdBase* item);
    void SetAdBreakShown(bool shown);
    void ShowResumeAd();

    void AdoptSelfAdItem(AdBase& item);
    void ParseRecommendOpt();

    AdBannerPosition mBannerPosition = AdBannerPosition::Bottom;
    /// Items report from any thread; their events are handled on the main one.
    MainThreadQueue adEventsQueue;
    /// In the order of the configuration.
    std::vector<Entry> adList;
    AdBase* currentBanner = nullptr;
    AdSelfBase* selfAdWrapper = nullptr;
    /// The gift icon's campaign ids, next one first.
    std::vector<std::string> recommendAds;
    Ref<Node> canvasGo;
    Ref<Node> adBreakObj;

    bool isInited = false;
    bool isRequestAd = false;
    bool isMediationInited = false;
    bool showSelfAd = false;
    bool isLandscape = false;
    std::chrono::sys_seconds pauseDT;
    std::optional<std::chrono::sys_seconds> latelyShowIntiDT;

    /// Each waits for its reward until the next show replaces it.
    Callback rewardedVideoFinishCallback;
    Signal<bool> rewardInterstitialCallback;

    AdCreateAdItemCallback createAdItemCallback;
    AdBreakItemCallback adBreakItemCallback;
};

} // namespace tavorin::ZQ
