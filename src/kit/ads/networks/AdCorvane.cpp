/*
 * The client is started with this object as its listener, and the first banner is requested once
 * it reports that it is ready. Full-screen placements have no request here: the client is asked
 * whether they are ready, and both kinds are shown through ShowPlacement. That method and
 * OnShowFinished form a pair around the game's volume, which they save, silence and restore with
 * the help of a count of open shows.
 */
#include "kit/ads/networks/AdCorvane.h"

#include "core/kit/Utils.h"
#include "engine/services/Audio.h"

#include <fmt/core.h>

namespace tavorin::ZQ {

void AdCorvane::OnInit() {
    DebugLog("OnInit appKey: " + appKey);
    if (!mClient.isSupported()) {
        DebugLog("the service is not supported on this platform");
        return;
    }
    if (mClient.isInitialized()) {
        DebugLog("the service is already initialized");
        return;
    }
    CorvaneAdsClient::Setup setup{.appKey = appKey,
                                  .placements = {{idBanner, AdFormat::Banner},
                                                 {idInterstitail, AdFormat::Interstitial},
                                                 {idVideo, AdFormat::RewardedVideo}}};
    setup.placements.erase("");
    mClient.setMetadata("gdpr", {});
    mClient.initialize(setup, *this);
}

void AdCorvane::OnInitializationComplete() {
    DebugLog("initialization complete");
    RequestBanner();
}

void AdCorvane::OnInitializationFailed(const AdError& error) {
    DebugLog(fmt::format("initialization failed: {},{}", error.code, error.message));
}

void AdCorvane::SetMute() {
    // Only noted here; ShowPlacement reads it when the next show begins.
    mute = true;
    DebugLog("SetMute True");
}

void AdCorvane::OnRequestBanner() {
    if (!mClient.isReady(idBanner)) {
        DebugLog("banner placement not ready: " + idBanner);
        return;
    }
    bannerLoaded = false;
    SetBannerEdge();
    AdListener news;
    news.onLoaded = [this] {
        // Only the first report after a request counts. A repeated one would otherwise hide a
        // banner that is already on show.
        if (bannerLoaded.exchange(true))
            return;
        HideBanner();
        bannerRetry = 0;
        SafeCallback(AdEvent::banner_loaded);
    };
    news.onLoadFailed = [this](const AdError& error) { OnBannerLoadFailed(error.message); };
    mClient.loadBanner(idBanner, std::move(news));
}

void AdCorvane::SetBannerEdge() {
    mClient.setBannerEdge(bannerPosition == AdBannerPosition::Top ? BannerPlace::Edge::Top
                                                                  : BannerPlace::Edge::Bottom);
}

void AdCorvane::ShowBanner() {
    if (!IsBannerLoaded())
        return;
    // Set again because bannerPosition may have changed since the banner was requested.
    SetBannerEdge();
    mClient.showBanner();
}

void AdCorvane::ShowPlacement(const std::string& placement, AdEvent opened) {
    if (!mClient.isReady(placement))
        return;
    SafeCallback(opened);
    // A show that overlaps another must not take the muted volume for the one to restore.
    if (mShows++ == 0)
        volume = listenerVolume();
    if (mute)
        listenerVolume() = 0;
    DebugLog(fmt::format("show, volume: {}, mute: {}", volume, boolText(mute)));
    mClient.show(placement);
}

void AdCorvane::OnShowFinished(const std::string& placement, ShowResult result) {
    const bool finished = result == ShowResult::Finished;
    if (result == ShowResult::Skipped)
        DebugLog("skipped: " + placement);
    else if (placement == idInterstitail)
        SafeCallback(finished ? AdEvent::interstitial_closed : AdEvent::interstitial_failed);
    else if (placement == idVideo)
        SafeCallback(finished ? AdEvent::rewardvideo_finished : AdEvent::rewardvideo_failed);

    // This part runs for every result, so a skipped or failed show ends the silence too. The count
    // falls from 2 to 1 without a change and from 1 to 0 with the volume restored. A finish that
    // no show was counted for is ignored, which keeps the count from going below 0.
    if (mShows == 0 || --mShows > 0)
        return;
    listenerVolume() = volume;
    DebugLog(fmt::format("volume restored: {}", volume));
}

} // namespace tavorin::ZQ
