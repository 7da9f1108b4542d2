/*
 * Turns ad events, ad SDK errors and ad recommendations into analytics events. An ad event is
 * looked up in a table and goes, with the ad's own text, to each back-end in analyticsList; one
 * without a row ends there. An SDK error becomes a prefixed name and takes the manager's general
 * OnEvent, while a recommendation goes to the back-ends directly.
 */
#include "core/kit/ZQLog.h"
#include "kit/ads/AdBase.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/EventDefine.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

// One row ties an event to the two words that the back-ends get for it. Different events may share
// a word: banner_show and interstitial_opened both go out as "Open".
struct AdReport {
    AdEvent event;
    const char* form;
    const char* action;
};

/// Other events are not reported.
constexpr AdReport kAdReports[] = {
    {AdEvent::banner_request, EventDefine::ADBanner, EventDefine::AdActionRequest},
    {AdEvent::banner_loaded, EventDefine::ADBanner, EventDefine::AdActionLoaded},
    {AdEvent::banner_failed, EventDefine::ADBanner, EventDefine::AdActionFail},
    {AdEvent::banner_click, EventDefine::ADBanner, EventDefine::AdActionClick},
    {AdEvent::banner_show, EventDefine::ADBanner, EventDefine::AdActionOpen},
    {AdEvent::interstitial_request, EventDefine::ADInterstitial, EventDefine::AdActionRequest},
    {AdEvent::interstitial_loaded, EventDefine::ADInterstitial, EventDefine::AdActionLoaded},
    {AdEvent::interstitial_failed, EventDefine::ADInterstitial, EventDefine::AdActionFail},
    {AdEvent::interstitial_opened, EventDefine::ADInterstitial, EventDefine::AdActionOpen},
    {AdEvent::interstitial_click, EventDefine::ADInterstitial, EventDefine::AdActionClick},
    {AdEvent::rewardvideo_request, EventDefine::ADRewardVideo, EventDefine::AdActionRequest},
    {AdEvent::rewardvideo_loaded, EventDefine::ADRewardVideo, EventDefine::AdActionLoaded},
    {AdEvent::rewardvideo_failed, EventDefine::ADRewardVideo, EventDefine::AdActionFail},
    {AdEvent::rewardvideo_click, EventDefine::ADRewardVideo, EventDefine::AdActionClick},
    {AdEvent::rewardvideo_opened, EventDefine::ADRewardVideo, EventDefine::AdActionOpen},
    {AdEvent::rewardvideo_finished, EventDefine::ADRewardVideo, EventDefine::AdActionFinished},
};

} // namespace

std::string EventDefine::SdkErrorEventKey(AdSdkError error) {
    // The colon is also what GaAnalytics joins its ids with, so interstitial_show_nofill gives
    // "SdkError:ShowInti_Nofill", one level below a common parent.
    const std::string prefix = "SdkError:";
    switch (error) {
    case AdSdkError::fetch_remoteconfig_error:
        return prefix + SdkError_Remoteconfig_Fetch;
    case AdSdkError::interstitial_show_nofill:
        return prefix + SdkError_ShowInti_Nofill;
    case AdSdkError::rewardvideo_show_nofill:
        return prefix + SdkError_ShowRewardVideo_Nofill;
    default:
        return {};
    }
}

void AnalyticsManager::OnAdEvent(AdBase& ad, AdEvent adEvent) {
    // Logged before the lookup, so events without a row still show up in the debug log.
    ZQLog::Debug(fmt::format("OnAdEvent : {}", nameOf(adEvent)));
    const auto* report = std::ranges::find(kAdReports, adEvent, &AdReport::event);
    if (report == std::end(kAdReports))
        return;
    const std::string type = ad.ToString();
    ZQLog::Debug(
        fmt::format("OnAdEvent adForm: {},adAction:{},adType:{}", report->form, report->action, type));
    for (const auto& backend : analyticsList)
        backend->OnAdEvent(report->form, report->action, type);
}

void AnalyticsManager::OnAdSdkErrorEvent(AdSdkError error) {
    // An empty key means that the error has no name to report, and sending it would create a
    // nameless event.
    if (const std::string name = EventDefine::SdkErrorEventKey(error); !name.empty())
        OnEvent(name);
}

void AnalyticsManager::OnAdRecommendEvent(const std::string& eventName, std::string packageName) {
    // The parameter is the method's own copy, so the caller's string keeps its dots.
    // "com.example.game" reaches the back-ends as "comexamplegame".
    std::erase(packageName, '.');
    for (const auto& backend : analyticsList)
        backend->OnRecommendEvent(eventName, packageName);
}

} // namespace tavorin::ZQ
