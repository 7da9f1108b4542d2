// The ad item of the third network, which loads its full-screen placements without being asked.
#pragma once

#include "kit/ads/AdBase.h"
#include "kit/clients/AdClients.h"

namespace tavorin::ZQ {

class AdCorvane final : public AdBase, private CorvaneAdsClient::Listener {
public:
    std::string ToString() const override { return "u3d2"; }
    /// The game falls silent during this item's shows.
    void SetMute() override;

    bool IsBannerLoaded() override { return bannerLoaded && mClient.isBannerLoaded(); }
    bool IsInterstitalLoaded() override { return mClient.isReady(idInterstitail); }
    bool IsVideoLoaded() override { return mClient.isReady(idVideo); }

    void ShowBanner() override;
    void HideBanner() override { mClient.hideBanner(); }
    void ShowInterstitial() override { ShowPlacement(idInterstitail, AdEvent::interstitial_opened); }
    void ShowRewardedVideo() override { ShowPlacement(idVideo, AdEvent::rewardvideo_opened); }

private:
    using ShowResult = CorvaneAdsClient::ShowResult;

    void OnInit() override;
    void OnRequestBanner() override;
    void SetBannerEdge();
    void ShowPlacement(const std::string& placement, AdEvent opened);

    void OnInitializationComplete() override;
    void OnInitializationFailed(const AdError& error) override;
    void OnPlacementReady(const std::string& placement) override {
        DebugLog("placement ready: " + placement);
    }
    void OnServiceError(const std::string& message) override { DebugLog("service error: " + message); }
    void OnShowStarted(const std::string& placement) override { DebugLog("show started: " + placement); }
    void OnShowFinished(const std::string& placement, ShowResult result) override;

    CorvaneAdsClient& mClient = corvaneAdsClient();
    bool mute = false;
    /// The game's volume before the shows that are under way.
    float volume = 1;
    int mShows = 0;
};

} // namespace tavorin::ZQ
