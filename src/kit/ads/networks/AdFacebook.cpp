/*
 * Requests here make a new ad object with its handlers and load it, and the loaded handler sets
 * the flag that the show methods go by. As the client calls back on the main thread, handlers
 * report, retry and request directly, without posting any work. Showing a full-screen ad uses up
 * its flag, and its close requests the next one. A banner is destroyed to hide it, so it takes a
 * new request to get it back.
 */
#include "kit/ads/networks/AdFacebook.h"

#include "core/kit/Utils.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Host.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

/// What a banner keeps clear of an edge on a phone with a notch.
constexpr int kNotchMargin = 40;

// Tells a notch by the unsafe edges of an iOS phone: the top one when it is held upright, the left
// one when it lies on its side. Tablets are left out even if they report such edges.
bool hasNotch(const platform::Device& device) {
    return device.platform == platform::OperatingSystem::IOS && !device.tablet &&
           (device.unsafeEdges.top > 0 || device.unsafeEdges.left > 0);
}

} // namespace

void AdFacebook::Init(Node& go, EventCallback callback) {
    // The exchange starts the client once for this item, however often Init is called. The base's
    // part still runs each time.
    if (!std::exchange(inited, true))
        mClient.start();
    AdBase::Init(go, std::move(callback));
}

void AdFacebook::OnRequestBanner() {
    if (!HasId(idBanner, "RequestBanner id = null"))
        return;
    // Drops the old banner and its loaded flag together, so that nothing can be shown until the
    // new one has loaded.
    HideBanner();
    AdListener news;
    news.onLoaded = [this] {
        DebugLog("Banner Loaded.");
        bannerRetry = 0;
        bannerLoaded = true;
        SafeCallback(AdEvent::banner_loaded);
    };
    news.onLoadFailed = [this](const AdError& error) {
        OnBannerLoadFailed(error.message);
        RetryLater(&AdFacebook::CanRetryBannerReq, &AdBase::RequestBanner);
    };
    news.onClicked = Raising(AdEvent::banner_click);
    bannerAd = mClient.makeBanner(idBanner, *goParent, std::move(news));
    bannerAd->load();
}

void AdFacebook::OnRequestInterstitial() {
    if (!HasId(idInterstitail, "RequestInterstitial id = null"))
        return;
    interstitialLoaded = false;
    AdListener news;
    news.onLoaded = [this, requested = Utils::GetTimeStamp()] {
        interstitialLoaded = true;
        interstitialRetry = 0;
        DebugLog(fmt::format("Interstitial loaded, sec: {}", Utils::GetTimeStamp() - requested));
        SafeCallback(AdEvent::interstitial_loaded);
    };
    news.onLoadFailed = [this](const AdError& error) {
        OnIntiLoadFailed(error.message);
        RetryLater(&AdFacebook::CanRetryIntiReq, &AdBase::RequestInterstitial);
    };
    news.onOpened = Raising(AdEvent::interstitial_opened);
    news.onClicked = Raising(AdEvent::interstitial_click);
    // Two handlers share the close: one raises the event, the other asks for the next ad.
    news.onClosed = Raising(AdEvent::interstitial_closed) += [this] { RequestInterstitial(); };
    interstitialAd = mClient.makeAd(AdFormat::Interstitial, idInterstitail, *goParent, std::move(news));
    interstitialAd->load();
}

void AdFacebook::OnRequestVideo() {
    if (!HasId(idVideo, "RequestVideo id empty"))
        return;
    videoLoaded = false;
    AdListener news;
    news.onLoaded = [this, requested = Utils::GetTimeStamp()] {
        videoLoaded = true;
        rewardVideoRetry = 0;
        DebugLog(fmt::format("RewardedVideo sec: {}", Utils::GetTimeStamp() - requested));
        SafeCallback(AdEvent::rewardvideo_loaded);
    };
    news.onLoadFailed = [this](const AdError& error) {
        videoLoaded = false;
        OnRewardVideoFailed(error.message);
        RetryLater(&AdFacebook::CanRetryVideoReq, &AdBase::RequestVideo);
    };
    news.onOpened = Raising(AdEvent::rewardvideo_opened);
    news.onClicked = Raising(AdEvent::rewardvideo_click);
    // The reward is raised as soon as the client reports it, with no flag that waits for the
    // close.
    news.onWatched = Raising(AdEvent::rewardvideo_finished);
    news.onClosed = Raising(AdEvent::rewardvideo_closed) += [this] { RequestVideo(); };
    rewardedVideoAd = mClient.makeAd(AdFormat::RewardedVideo, idVideo, *goParent, std::move(news));
    rewardedVideoAd->load();
}

void AdFacebook::ShowBanner() {
    if (!IsBannerLoaded() || !bannerAd)
        return;
    SafeCallback(AdEvent::banner_show);
    BannerPlace place = GetBannerPlace();
    // A place that is already Custom is kept as it is. Otherwise the edge becomes a fixed position
    // clear of the notch: at the top y is 40, and at the bottom of a screen 800 high a banner of
    // size 50 gets 800 - 50 - 40 = 710.
    if (place.edge != BannerPlace::Edge::Custom && hasNotch(host().device)) {
        bannerPosY = place.edge == BannerPlace::Edge::Top
                         ? kNotchMargin
                         : mClient.screenHeight() - bannerSize - kNotchMargin;
        place = {BannerPlace::Edge::Custom, 0, bannerPosY};
    }
    bannerAd->show(place);
}

void AdFacebook::HideBanner() {
    bannerLoaded = false;
    bannerAd.reset();
}

void AdFacebook::ShowInterstitial() {
    // Taking the flag lets each load be shown once; a second call before the next load does
    // nothing. The flag is set only by the loaded handler, so the ad exists whenever it is true.
    if (interstitialLoaded.exchange(false))
        interstitialAd->show();
}

void AdFacebook::ShowRewardedVideo() {
    // From here IsVideoLoaded answers false until the video requested at the close has loaded.
    if (std::exchange(videoLoaded, false))
        rewardedVideoAd->show();
}

} // namespace tavorin::ZQ
