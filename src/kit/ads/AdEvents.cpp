#include "kit/ads/AdEvents.h"

#include <array>

namespace tavorin::ZQ {
namespace {

constexpr std::array kEventNames{
    "banner_request",
    "banner_loaded",
    "banner_failed",
    "banner_click",
    "banner_show",
    "interstitial_request",
    "interstitial_loaded",
    "interstitial_failed",
    "interstitial_opened",
    "interstitial_click",
    "interstitial_closed",
    "interstitial_show_success",
    "interstitial_show_failed",
    "rewardvideo_request",
    "rewardvideo_loaded",
    "rewardvideo_failed",
    "rewardvideo_click",
    "rewardvideo_opened",
    "rewardvideo_finished",
    "rewardvideo_closed",
    "rvinterstitial_request",
    "rvinterstitial_loaded",
    "rvinterstitial_failed",
    "rvinterstitial_opened",
    "rvinterstitial_show_failed",
    "rvinterstitial_finished",
    "rvinterstitial_closed",
    "rectangle_request",
    "rectangle_loaded",
    "rectangle_failed",
    "mediation_inited",
};
static_assert(kEventNames.size() == static_cast<std::size_t>(AdEvent::mediation_inited) + 1);

constexpr std::array kErrorNames{
    "undefine",
    "fetch_remoteconfig_error",
    "interstitial_show_nofill",
    "rewardvideo_show_nofill",
    "rewardinti_show_nofill",
};
static_assert(kErrorNames.size() == static_cast<std::size_t>(AdSdkError::rewardinti_show_nofill) + 1);

} // namespace

std::string_view nameOf(AdEvent event) {
    return kEventNames.at(static_cast<std::size_t>(event));
}

std::string_view nameOf(AdSdkError error) {
    return kErrorNames.at(static_cast<std::size_t>(error));
}

} // namespace tavorin::ZQ
