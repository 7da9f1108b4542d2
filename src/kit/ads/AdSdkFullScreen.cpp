#include "core/kit/Utils.h"
#include "engine/services/MessageBus.h"
#include "engine/services/Random.h"
#include "kit/ads/AdSdk.h"
#include "kit/ads/WeightedChoice.h"
#include "kit/config/AdConfig.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

constexpr double kAdBreakTime = 1;

} // namespace

int AdSdk::CountLoaded(LoadedQuery loaded) const {
    return static_cast<int>(
        std::ranges::count_if(adList, [loaded](const Entry& entry) { return (*entry.item.*loaded)(); }));
}

AdBase* AdSdk::Choose(LoadedQuery loaded, int AdBase::*priority, std::string_view logLine,
                      const Exclusions& exclude) const {
    WeightedChoice choice;
    for (const Entry& entry : adList) {
        AdBase& item = *entry.item;
        const std::string name = item.ToString();
        const bool isLoaded = (item.*loaded)();
        if (isLoaded && std::ranges::find(exclude, name) == exclude.end())
            choice.add(item, item.*priority);
        DebugLog(
            fmt::format(fmt::runtime(logLine), name, boolText(isLoaded), item.*priority, choice.total()));
    }
    return choice.draw();
}

void AdSdk::ReportNoFill(AdSdkError error) const {
    if (isRequestAd)
        bus().broadcast<AdSdkError>(MESSAGE_ADSDK_ERROR_EVENT, error);
}

bool AdSdk::ShowInterstitial(const Exclusions& exclude) {
    if (!AdConfig::Instance().showInterstitial || AwaitsRating())
        return false;
    AdBase* item = Choose(&AdBase::IsInterstitalLoaded, &AdBase::priorityInterstitial,
                          "ad = {}, IsInterstitalLoaded = {}, InterstitalPriority = {}, total = {}", exclude);
    if (item)
        run(RunInterstitial(item));
    else
        ReportNoFill(AdSdkError::interstitial_show_nofill);
    return item != nullptr;
}

bool AdSdk::ShowSmartInterstitial(int times, const Exclusions& exclude) {
    const AdConfig& config = AdConfig::Instance();
    if (!config.showInterstitial)
        return false;
    if (config.full_mode != AdConfig::FULL_MODE_CD)
        return config.show_interval > 0 && times % config.show_interval == 0 && ShowInterstitial(exclude);

    const auto since =
        latelyShowIntiDT ? host().clock.utcNow() - *latelyShowIntiDT : std::chrono::seconds::max();
    DebugLog(fmt::format("ShowIntiCD now:{}", since.count()));
    return (config.show_cd <= 0 || since.count() >= config.show_cd) && ShowInterstitial(exclude);
}

Routine AdSdk::RunInterstitial(AdBase* item) {
    const int delay = AdConfig::Instance().show_delay;
    co_await (delay > 0 ? seconds(randomRange(0, delay)) : nextFrame());
    const bool announced = IsShowAdBreak(*item);
    if (announced) {
        SetAdBreakShown(true);
        co_await seconds(kAdBreakTime);
    }
    item->ShowInterstitial();
    latelyShowIntiDT = host().clock.utcNow();
    DebugLog("ShowIntiCD lately : " + TimerUtils::DateTimeText(host().clock.localNow()));
    if (announced)
        SetAdBreakShown(false);
}

bool AdSdk::IsShowAdBreak(const AdBase& ad) const {
    return std::ranges::any_of(AdConfig::Instance().adBreaks,
                               [name = ad.ToString()](const std::string& fragment) {
                                   return name.find(fragment) != std::string::npos;
                               });
}

void AdSdk::SetAdBreakShown(bool shown) {
    if (!adBreakObj && adBreakItemCallback && canvasGo) {
        adBreakObj = adBreakItemCallback();
        adBreakObj->setParent(*canvasGo);
    }
    if (!adBreakObj)
        return;
    adBreakObj->setActive(shown);
    if (shown)
        adBreakObj->moveToFront();
}

bool AdSdk::IsVideoReady() const {
    return AdConfig::Instance().showRewardedVideo && GetVideoReadyCount() > 0;
}

int AdSdk::GetVideoReadyCount() const {
    return CountLoaded(&AdBase::IsVideoLoaded);
}

void AdSdk::ShowRewardedVideo(Callback videoFinishCallback) {
    if (!isInited || !AdConfig::Instance().showRewardedVideo)
        return;
    AdBase* item = Choose(&AdBase::IsVideoLoaded, &AdBase::priorityVideo,
                          " ad = {}, IsVideoLoaded = {}, priority = {}, total = {}");
    if (!item) {
        ReportNoFill(AdSdkError::rewardvideo_show_nofill);
        return;
    }
    rewardedVideoFinishCallback = std::move(videoFinishCallback);
    item->ShowRewardedVideo();
}

bool AdSdk::IsRewardInterstitialReady() const {
    return AdConfig::Instance().showRVInti && CountLoaded(&AdBase::IsRVInterstitalLoaded) > 0;
}

void AdSdk::ShowRewardInterstitial(Signal<bool> callback) {
    rewardInterstitialCallback = std::move(callback);
    if (AdConfig::Instance().showRVInti) {
        if (AdBase* item = Choose(
                &AdBase::IsRVInterstitalLoaded, &AdBase::priorityRVInti,
                "Show Reward Interstitial ad = {}, IsRVInterstitalLoaded = {}, priority = {}, total = {}")) {
            item->ShowRewardedInterstitial();
            return;
        }
        ReportNoFill(AdSdkError::rewardinti_show_nofill);
    }
    rewardInterstitialCallback.runOnce(false);
}

bool AdSdk::IsRectangleReady() const {
    if (!AdConfig::Instance().showRectangle) {
        DebugLog("IsRectangleReady is showRectangle: false");
        return false;
    }
    if (AwaitsRating()) {
        DebugLog("IsRectangleReady user not rated.");
        return false;
    }
    return CountLoaded(&AdBase::IsRectangleLoaded) > 0;
}

void AdSdk::onApplicationPause(bool paused) {
    if (!isAdInited)
        return;
    if (paused)
        pauseDT = host().clock.utcNow();
    else
        ShowResumeAd();
    for (const Entry& entry : adList)
        entry.item->OnPause(paused);
}

void AdSdk::ShowResumeAd() {
    const AdConfig& config = AdConfig::Instance();
    const double minutes =
        std::chrono::duration<double, std::chrono::minutes::period>(host().clock.utcNow() - pauseDT).count();
    if (minutes < config.video_menu || config.adResume <= 0)
        return;
    DebugLog(fmt::format("OnResume ts.TotalMinutes: {}, ready to play video!", minutes));
    if (config.adResume == AdConfig::kResumeWithVideo && IsVideoReady())
        ShowRewardedVideo(nullptr);
    else if (config.adResume == AdConfig::kResumeWithVideo ||
             config.adResume == AdConfig::kResumeWithInterstitial)
        ShowInterstitial();
}

} // namespace tavorin::ZQ
