// The ad items of the first network, whose client may call back on threads of its own.
#pragma once

#include "kit/ads/AdBase.h"
#include "kit/clients/AdClients.h"

namespace tavorin::ZQ {

class AdAdmob : public AdBase {
public:
    std::string ToString() const override { return "admob"; }
    void Init(Node& go, EventCallback callback) override;
    /// Takes effect at Init.
    void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }
    void SetMute() override;

    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitial && interstitial->isLoaded(); }
    bool IsVideoLoaded() override { return rewardVideo && rewardVideo->isLoaded(); }
    bool IsRVInterstitalLoaded() override { return rvintiLoaded && rewardedInterstitialAd; }
    bool IsRectangleLoaded() override { return rectangleLoaded; }

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void ShowRewardedInterstitial() override;
    void ShowRectangle(int x, int y) override;
    void HideRectangle() override;

protected:
    /// On the main thread, once the client has started.
    virtual void OnStarted(const AdmobClient::AdapterStates& /*adapters*/) {}

private:
    void OnInit() override;
    void OnRequestBanner() override;
    void OnRequestInterstitial() override;
    void OnRequestVideo() override;
    void OnRequestRVInti() override;

    // These three are for any thread.

    void OnMainThread(Callback work);
    /// The handler of a failed load: reports it, and retries it while that is allowed.
    Signal<const AdError&> LoadFailure(FailureReport report, RetryTest canRetry, Request request);
    void EndRVInti(AdEvent event);

    AdmobClient& mClient = admobClient();
    std::unique_ptr<BannerAd> bannerView;
    /// No request makes one.
    std::unique_ptr<BannerAd> rectangleView;
    std::unique_ptr<FullScreenAd> interstitial;
    std::unique_ptr<FullScreenAd> rewardVideo;
    std::unique_ptr<FullScreenAd> rewardedInterstitialAd;
    std::string testDeviceId;
    bool inited = false;
    bool muted = false;
    /// The current show has earned its reward.
    std::atomic<bool> getReward = false;
    std::atomic<bool> getRVIntiReward = false;
};

// Further items on the same network, each with its own ids, priorities and retries.

class AdAdmob2 final : public AdAdmob {
public:
    std::string ToString() const override { return "admob2"; }
};

class AdAdmob3 final : public AdAdmob {
public:
    std::string ToString() const override { return "admob3"; }
};

/// The item whose start a mediation start waits for.
class AdAdmobM final : public AdAdmob {
public:
    std::string ToString() const override { return "admobm"; }
    bool IsMediationClass() const override { return true; }

private:
    void OnStarted(const AdmobClient::AdapterStates& adapters) override;
};

} // namespace tavorin::ZQ
