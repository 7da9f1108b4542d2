/*
 * Requests build an AdListener, have the client make an ad object with it, store that object and
 * only then load it. The listener's handlers may run on any thread, so they set flags and raise
 * events where they are, but post to the main thread whatever hides, replaces or drops an ad
 * object. A failed load goes through LoadFailure to a later retry. A full-screen show that closes
 * or fails leads to a new request, because an ad serves one show. Showing an ad that is not loaded
 * does nothing.
 */
#include "kit/ads/networks/AdAdmob.h"

#include "core/kit/Utils.h"
#include "kit/ads/AdSdk.h"
#include "kit/config/AdConfig.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

// Read anew for each banner request, so a changed setting or orientation counts from the next
// request on. Any type but ADMOB_BANNER gets an adaptive size.
BannerSize configuredBannerSize() {
    if (AdConfig::Instance().bannerType == AdConfig::ADMOB_BANNER)
        return BannerSize::Standard;
    return AdSdk::Instance().IsLandscape() ? BannerSize::AdaptiveLandscape : BannerSize::AdaptivePortrait;
}

} // namespace

void AdAdmob::Init(Node& go, EventCallback callback) {
    AdBase::Init(go, std::move(callback));
    // Without a test device the client gets an empty list, not a list that holds one empty id.
    mClient.setTestDevices(testDeviceId.empty() ? std::vector<std::string>() : std::vector{testDeviceId});
    DebugLog("SetRequestConfiguration!");
}

void AdAdmob::OnInit() {
    mClient.start([this](const AdmobClient::AdapterStates& adapters) {
        // The adapters are copied into the posted work, since the reference need not outlive the
        // client's call. The plain bool inited is written on the main thread for the same caution
        // about threads.
        OnMainThread([this, adapters] {
            inited = true;
            OnStarted(adapters);
        });
    });
}

// The event goes out whatever state the adapters are in. One that is not ready is only logged and
// does not hold up the mediation start.
void AdAdmobM::OnStarted(const AdmobClient::AdapterStates& adapters) {
    for (const auto& [name, ready] : adapters)
        DebugLog("Adapter: " + name + (ready ? " is initialized." : " not ready."));
    SafeCallback(AdEvent::mediation_inited);
}

void AdAdmob::SetMute() {
    muted = true;
    if (inited)
        mClient.setMuted(muted);
}

void AdAdmob::OnMainThread(Callback work) {
    mClient.runOnMainThread(std::move(work));
}

// The handler copies its three arguments, because it runs long after this call has returned. The
// report is made at once on the client's thread, as code and message: code 3 with "No fill"
// becomes "3,No fill". Only the retry moves to the main thread, as it ends in a request that
// replaces the ad object.
Signal<const AdError&> AdAdmob::LoadFailure(FailureReport report, RetryTest canRetry, Request request) {
    return [=, this](const AdError& error) {
        (this->*report)(fmt::format("{},{}", error.code, error.message));
        OnMainThread([=, this] { RetryLater(canRetry, request); });
    };
}

void AdAdmob::OnRequestBanner() {
    if (!HasId(idBanner, "banner id empty."))
        return;
    // Cleared before the view is replaced, so that ShowBanner cannot show the new view until its
    // own load has succeeded.
    bannerLoaded = false;
    AdListener news;
    news.onLoaded = [this] {
        bannerRetry = 0;
        bannerLoaded = true;
        bannerStamp = Utils::GetTimeStamp();
        // Whether it shows is for the manager to decide.
        OnMainThread([this] {
            // Hiding must come before the event: a receiver may answer with ShowBanner, and the
            // reverse order would hide the banner again.
            HideBanner();
            SafeCallback(AdEvent::banner_loaded);
        });
    };
    news.onLoadFailed =
        LoadFailure(&AdAdmob::OnBannerLoadFailed, &AdAdmob::CanRetryBannerReq, &AdBase::RequestBanner);
    news.onPaid = [this] { DebugLog("banner paid"); };
    news.onOpened = [this] { DebugLog("banner opening"); };
    bannerView = mClient.makeBanner(idBanner, configuredBannerSize(), std::move(news));
    // Loading starts once the view is stored, because the loaded handler hides whatever bannerView
    // holds.
    bannerView->load();
}

void AdAdmob::OnRequestInterstitial() {
    if (!HasId(idInterstitail, "interstitial id empty."))
        return;
    interstitialLoaded = false;
    AdListener news;
    news.onLoaded = [this] {
        DebugLog("interstitial loaded");
        interstitialRetry = 0;
        interstitialLoaded = true;
        interstitialStamp = Utils::GetTimeStamp();
        SafeCallback(AdEvent::interstitial_loaded);
    };
    news.onLoadFailed =
        LoadFailure(&AdAdmob::OnIntiLoadFailed, &AdAdmob::CanRetryIntiReq, &AdBase::RequestInterstitial);
    // A failed show uses the ad up. Without a new request there would never be another.
    news.onShowFailed = [this](const AdError& error) {
        DebugLog("interstitial OnAdFailedToShow error: " + error.message);
        OnMainThread([this] { RequestInterstitial(); });
    };
    news.onOpened = Raising(AdEvent::interstitial_opened);
    news.onPaid = [this] { DebugLog("interstitial paid"); };
    news.onClosed = [this] {
        interstitialLoaded = false;
        SafeCallback(AdEvent::interstitial_closed);
        // The request replaces the very ad whose handler is running, so it is left to the main
        // thread.
        OnMainThread([this] { RequestInterstitial(); });
    };
    interstitial = mClient.makeAd(AdFormat::Interstitial, idInterstitail, std::move(news));
    interstitial->load();
}

void AdAdmob::OnRequestVideo() {
    if (!HasId(idVideo, "rewardvideo id empty."))
        return;
    AdListener news;
    // The start time is captured when the handler is made, just before the load. A request at 100
    // that has loaded by 104 logs 4.
    news.onLoaded = [this, requested = Utils::GetTimeStamp()] {
        rewardVideoRetry = 0;
        rewardedVideoStamp = Utils::GetTimeStamp();
        DebugLog(fmt::format("request video sec: {}", rewardedVideoStamp - requested));
        SafeCallback(AdEvent::rewardvideo_loaded);
    };
    news.onLoadFailed =
        LoadFailure(&AdAdmob::OnRewardVideoFailed, &AdAdmob::CanRetryVideoReq, &AdBase::RequestVideo);
    news.onShowFailed = [this](const AdError& error) {
        getReward = false;
        DebugLog("rewardvideo OnAdFailedToShow error: " + error.message);
        OnMainThread([this] { RequestVideo(); });
    };
    news.onOpened = [this] {
        // Each show starts without a reward, so that nothing left from an earlier one can be paid
        // out.
        getReward = false;
        SafeCallback(AdEvent::rewardvideo_opened);
    };
    news.onPaid = [this] { DebugLog("rewardvideo paid"); };
    news.onWatched = [this] { getReward = true; };
    news.onClosed = [this] {
        // Reading and clearing in one step pays a reward once, even if the close were reported
        // twice. A video watched to its reward raises finished and then closed; one that is left
        // early raises closed alone.
        if (getReward.exchange(false))
            SafeCallback(AdEvent::rewardvideo_finished);
        SafeCallback(AdEvent::rewardvideo_closed);
        OnMainThread([this] { RequestVideo(); });
    };
    rewardVideo = mClient.makeAd(AdFormat::RewardedVideo, idVideo, std::move(news));
    rewardVideo->load();
}

void AdAdmob::OnRequestRVInti() {
    if (!HasId(idRVInti, "reward inti id empty."))
        return;
    rvintiLoaded = false;
    AdListener news;
    news.onLoaded = [this] {
        rvintiLoaded = true;
        SafeCallback(AdEvent::rvinterstitial_loaded);
    };
    news.onLoadFailed =
        LoadFailure(&AdAdmob::OnRVIntiFailed, &AdAdmob::CanRetryRVIntiReq, &AdBase::RequestRVInti);
    news.onShowFailed = [this](const AdError&) {
        getRVIntiReward = false;
        EndRVInti(AdEvent::rvinterstitial_show_failed);
    };
    news.onOpened = Raising(AdEvent::rvinterstitial_opened);
    news.onWatched = [this] {
        getRVIntiReward = true;
        DebugLog("ShowRewardedInterstitial getRVIntiReward:True");
    };
    news.onClosed = [this] { EndRVInti(AdEvent::rvinterstitial_closed); };
    rewardedInterstitialAd = mClient.makeAd(AdFormat::RewardedInterstitial, idRVInti, std::move(news));
    rewardedInterstitialAd->load();
}

// The common end of a show, whether it closed or failed. With the reward earned, a close raises
// finished and then closed; without it, closed alone. The failure handler clears the reward first,
// so it raises only its own event. Clearing rvintiLoaded at once makes IsRVInterstitalLoaded false
// before the main thread gets to drop the ad.
void AdAdmob::EndRVInti(AdEvent event) {
    rvintiLoaded = false;
    if (getRVIntiReward)
        SafeCallback(AdEvent::rvinterstitial_finished);
    SafeCallback(event);
    OnMainThread([this] {
        rewardedInterstitialAd.reset();
        RequestRVInti();
    });
}

void AdAdmob::ShowBanner() {
    // The flag is set by a view's loaded handler, after bannerView was stored, so it stands in for
    // the null check that HideBanner needs before the first request.
    if (bannerLoaded)
        bannerView->show(GetBannerPlace());
}

void AdAdmob::HideBanner() {
    if (bannerView)
        bannerView->hide();
}

void AdAdmob::ShowInterstitial() {
    if (IsInterstitalLoaded())
        interstitial->show();
}

void AdAdmob::ShowRewardedVideo() {
    if (IsVideoLoaded())
        rewardVideo->show();
}

void AdAdmob::ShowRewardedInterstitial() {
    if (!IsRVInterstitalLoaded())
        return;
    // EndRVInti leaves the reward flag as it was. Without this reset, a show that is closed early
    // would pay the reward of the one before.
    getRVIntiReward = false;
    rewardedInterstitialAd->show();
}

void AdAdmob::ShowRectangle(int x, int y) {
    if (rectangleLoaded && rectangleView)
        rectangleView->show({BannerPlace::Edge::Custom, x, y});
}

void AdAdmob::HideRectangle() {
    if (rectangleView)
        rectangleView->hide();
}

} // namespace tavorin::ZQ
