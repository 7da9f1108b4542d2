/*
 * Translates three differently shaped ad interfaces into calls on the one AdPresenter. The first
 * two mostly pass units and listeners through. The third keeps its own table of placements:
 * completeStart fills it and starts the loads, and each finished show or failed load leads to
 * another load, so the caller only asks isReady and calls show.
 */
#include "kit/clients/local/LocalAdClients.h"

#include "engine/ui/CanvasScaler.h"

namespace tavorin::ZQ {
namespace {

/// Seconds after which the third network tries an unfilled placement again.
constexpr double kPlacementRetry = 10;
constexpr int kNoAppKey = 1;

} // namespace

void LocalAdmobClient::start(Signal<const AdapterStates&> onStarted) {
    mPresenter.answerLater(AdNetwork::Admob,
                           std::bind_front(std::move(onStarted), AdapterStates{{"placeholder", true}}));
}

std::unique_ptr<BannerAd> LocalAdmobClient::makeBanner(const std::string& unitId, BannerSize size,
                                                       AdListener listener) {
    return mPresenter.makeBanner({AdNetwork::Admob, AdFormat::Banner, unitId}, size, std::move(listener));
}

std::unique_ptr<FullScreenAd> LocalAdmobClient::makeAd(AdFormat format, const std::string& unitId,
                                                       AdListener listener) {
    return mPresenter.makeAd({AdNetwork::Admob, format, unitId}, std::move(listener));
}

int LocalFacebookClient::screenHeight() const {
    return static_cast<int>(scene().scaler().screenSize().y);
}

std::unique_ptr<BannerAd> LocalFacebookClient::makeBanner(const std::string& unitId, Node& /*owner*/,
                                                          AdListener listener) {
    return AdPresenter::Instance().makeBanner({AdNetwork::Facebook, AdFormat::Banner, unitId},
                                              BannerSize::AdaptivePortrait, std::move(listener));
}

std::unique_ptr<FullScreenAd> LocalFacebookClient::makeAd(AdFormat format, const std::string& unitId,
                                                          Node& /*owner*/, AdListener listener) {
    // This network knows no failed show. Closing the ad at least makes its item load the next one.
    listener.onShowFailed = [closed = listener.onClosed](const AdError&) { closed(); };
    return AdPresenter::Instance().makeAd({AdNetwork::Facebook, format, unitId}, std::move(listener));
}

void LocalCorvaneAdsClient::initialize(const Setup& setup, Listener& listener) {
    // The listener is kept as a plain pointer and has to outlive the news sent to it. The setup is
    // copied instead, because completeStart runs only after the script's latency.
    mListener = &listener;
    AdPresenter::Instance().answerLater(AdNetwork::Corvane, [this, setup] { completeStart(setup); });
}

void LocalCorvaneAdsClient::completeStart(const Setup& setup) {
    if (setup.appKey.empty()) {
        mListener->OnInitializationFailed({kNoAppKey, "no application key"});
        return;
    }
    // The flag and the placements are in place before the listener hears of completion, so it can
    // query them from that call.
    mInitialized = true;
    for (const auto& [id, format] : setup.placements) {
        mPlacements[id].format = format;
        // Banner placements are only recorded here; loadBanner makes their ads.
        if (format != AdFormat::Banner)
            loadPlacement(id);
    }
    mListener->OnInitializationComplete();
}

void LocalCorvaneAdsClient::loadPlacement(const std::string& id) {
    // The handlers below keep this reference. That works because a std::map does not move its
    // elements when others are added. An id that is not in the table throws.
    Placement& placement = mPlacements.at(id);
    AdListener news;
    news.onLoaded = [this, id] { mListener->OnPlacementReady(id); };
    news.onLoadFailed = [this, id](const AdError& error) {
        mListener->OnServiceError(id + ": " + error.message);
        // Tries again ten seconds after each failure, for as long as loads fail.
        AdPresenter::Instance().run(Component::DoWaitFor(kPlacementRetry, [this, id] { loadPlacement(id); }));
    };
    news.onShowFailed = [this, id](const AdError&) { finishShow(id, ShowResult::Failed); };
    news.onOpened = [this, id] { mListener->OnShowStarted(id); };
    news.onWatched = [&placement] { placement.watched = true; };
    news.onClosed = [this, id, &placement] {
        // Reads the watched mark and resets it for the next show. Opened, watched, closed gives
        // Finished; opened, closed gives Skipped.
        finishShow(id, std::exchange(placement.watched, false) ? ShowResult::Finished : ShowResult::Skipped);
    };
    // Replaces the ad whose show has just ended. This may happen inside one of that ad's own
    // callbacks, which is possible because the presenter queues copies of them.
    placement.ad =
        AdPresenter::Instance().makeAd({AdNetwork::Corvane, placement.format, id}, std::move(news));
    placement.ad->load();
}

void LocalCorvaneAdsClient::finishShow(const std::string& id, ShowResult result) {
    mListener->OnShowFinished(id, result);
    // A failed show also comes through here, so the placement gets a fresh ad whichever way the
    // show ended.
    loadPlacement(id);
}

bool LocalCorvaneAdsClient::isReady(const std::string& placement) const {
    const auto found = mPlacements.find(placement);
    // A known placement without an ad is a banner and counts as ready at once; an unknown one is
    // never ready.
    return found != mPlacements.end() && (!found->second.ad || found->second.ad->isLoaded());
}

void LocalCorvaneAdsClient::show(const std::string& placement) {
    // Unknown placements and banners are ignored, and the listener is not told.
    if (const auto found = mPlacements.find(placement); found != mPlacements.end() && found->second.ad)
        found->second.ad->show();
}

void LocalCorvaneAdsClient::loadBanner(const std::string& placement, AdListener listener) {
    mBannerLoaded = false;
    // Wraps the caller's handler so that isBannerLoaded is already true when it runs. The original
    // is copied into the wrapper before it is overwritten.
    listener.onLoaded = [this, loaded = listener.onLoaded] {
        mBannerLoaded = true;
        loaded();
    };
    // Only one banner is held, and replacing it destroys the old one, which also takes its view
    // off the screen.
    mBanner = AdPresenter::Instance().makeBanner({AdNetwork::Corvane, AdFormat::Banner, placement},
                                                 BannerSize::Standard, std::move(listener));
    mBanner->load();
}

void LocalCorvaneAdsClient::showBanner() {
    // Uses the edge set at this moment, so a later setBannerEdge shows only with the next call. A
    // banner that is still loading ignores the request.
    if (mBanner)
        mBanner->show(mBannerPlace);
}

void LocalCorvaneAdsClient::hideBanner() {
    if (mBanner)
        mBanner->hide();
}

} // namespace tavorin::ZQ
