/*
 * Offers a video for a reward and reports whether one could be shown. RequestVideo tries
 * ShowRewardedVideo, which prefers a rewarded video and falls back to a rewarded interstitial. If
 * neither is ready, the unavailable notice opens and makes the failed report itself.
 */
#include "gameplay/control/UIControl.h"
#include "kit/ads/AdSdk.h"
#include "kit/analytics/AnalyticsManager.h"

namespace tavorin {

bool UIControl::ShowRewardedVideo(Callback videoCallback) {
    ZQ::AdSdk& ads = ZQ::AdSdk::Instance();
    if (ads.IsVideoReady()) {
        ads.ShowRewardedVideo(std::move(videoCallback));
        return true;
    }
    if (ads.IsRewardInterstitialReady()) {
        // This ad calls back with a flag, and the reward runs only if that is true.
        ads.ShowRewardInterstitial([reward = std::move(videoCallback)](bool completed) {
            if (completed)
                reward();
        });
        return true;
    }
    return false;
}

void UIControl::ShowVideoOpen(bool special) {
    RequestVideo(special ? Callback(handler(*this, &UIControl::ShowSpecialAdsGetGift)) : Callback());
}

// Wrapped, because a video without a callback would earn the video gift instead.
void UIControl::ShowVideoToPay(Callback videoFinishedCallback) {
    RequestVideo([finished = std::move(videoFinishedCallback)] { finished(); });
}

void UIControl::RequestVideo(Callback videoCallback) {
    // Success means that an ad was started, not that it was watched to the end.
    if (ShowRewardedVideo(std::move(videoCallback)))
        ReportVideoRequest(true);
    else
        ShowVideoUnavailable();
}

void UIControl::ReportVideoRequest(bool shown) {
    ZQ::AnalyticsManager::Instance().OnEvent("UmengClickToWatchVideo", shown ? "True" : "False");
}

} // namespace tavorin
