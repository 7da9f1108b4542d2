// The ad items of the second network, whose client calls back on the main thread.
#pragma once

#include "kit/ads/AdBase.h"
#include "kit/clients/AdClients.h"

namespace tavorin::ZQ {

class AdFacebook : public AdBase {
public:
    std::string ToString() const override { return "fb"; }
    void Init(Node& go, EventCallback callback) override;
    void AddTestDevice(const std::string& deviceId) override { mClient.addTestDevice(deviceId); }

    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitialLoaded; }
    bool IsVideoLoaded() override { return videoLoaded; }

    void ShowBanner() override;
    /// This network's banners cannot hide, so it is gone until the next request.
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

private:
    void OnRequestBanner() override;
    void OnRequestInterstitial() override;
    void OnRequestVideo() override;

    FacebookClient& mClient = facebookClient();
    std::unique_ptr<BannerAd> bannerAd;
    std::unique_ptr<FullScreenAd> interstitialAd;
    std::unique_ptr<FullScreenAd> rewardedVideoAd;
    bool videoLoaded = false;
    bool inited = false;
};

// Further items on the same network, each with its own ids, priorities and retries.

class AdFacebook2 final : public AdFacebook {
public:
    std::string ToString() const override { return "fb2"; }
};

class AdFacebook3 final : public AdFacebook {
public:
    std::string ToString() const override { return "fb3"; }
};

} // namespace tavorin::ZQ
