// What ad items and the ad manager announce, and the messages that carry it.
#pragma once

#include <string_view>

namespace tavorin::ZQ {

/// Arguments: AdBase&, AdEvent.
constexpr std::string_view MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
/// Argument: AdSdkError.
constexpr std::string_view MESSAGE_ADSDK_ERROR_EVENT = "MESSAGE_ADSDK_ERROR_EVENT";
/// No arguments.
constexpr std::string_view MESSAGE_ADSDK_ADITEMS_READY = "MESSAGE_ADSDK_ADITEMS_READY";
/// No arguments. A video has earned its reward and nobody was waiting for it.
constexpr std::string_view MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";

enum class AdEvent {
    banner_request,
    banner_loaded,
    banner_failed,
    banner_click,
    banner_show,
    interstitial_request,
    interstitial_loaded,
    interstitial_failed,
    interstitial_opened,
    interstitial_click,
    interstitial_closed,
    interstitial_show_success,
    interstitial_show_failed,
    rewardvideo_request,
    rewardvideo_loaded,
    rewardvideo_failed,
    rewardvideo_click,
    rewardvideo_opened,
    rewardvideo_finished,
    rewardvideo_closed,
    rvinterstitial_request,
    rvinterstitial_loaded,
    rvinterstitial_failed,
    rvinterstitial_opened,
    rvinterstitial_show_failed,
    rvinterstitial_finished,
    rvinterstitial_closed,
    rectangle_request,
    rectangle_loaded,
    rectangle_failed,
    mediation_inited,
};

enum class AdSdkError {
    undefine,
    fetch_remoteconfig_error,
    interstitial_show_nofill,
    rewardvideo_show_nofill,
    rewardinti_show_nofill,
};

std::string_view nameOf(AdEvent event);
std::string_view nameOf(AdSdkError error);

} // namespace tavorin::ZQ
