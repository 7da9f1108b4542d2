#include "core/levels/GridText.h"
#include "kit/ads/AdSdk.h"
#include "kit/config/AdConfig.h"
#include "kit/promotion/SelfAd.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {

void AdSdk::AdoptSelfAdItem(AdBase& item) {
    ParseRecommendOpt();
    selfAdWrapper = &dynamic_cast<AdSelfBase&>(item);
    showSelfAd = true;
}

void AdSdk::ParseRecommendOpt() {
    const Options opts = AdConfig::Instance().GetOpts("recommend_ads");
    const std::string idsText = AdConfig::GetOptAsString(opts, "ids", "");
    if (AdConfig::GetOptAsInt(opts, "exe", 0) <= 0 || idsText.empty())
        return;
    const std::vector<std::string> ids = split(idsText, '/');
    recommendAds.insert(recommendAds.end(), ids.begin(), ids.end());
    DebugLog(fmt::format("ParseRecommendOpt recommendAds: {}, ids_str: {}, ids: {}", recommendAds.size(),
                         idsText, ids.size()));
}

bool AdSdk::IsShowSelfAd() {
    if (checkShowSelfAdCallback)
        showSelfAd = checkShowSelfAdCallback();
    return showSelfAd;
}

SelfAdCampaign* AdSdk::GetRecommendCampaign() {
    for (auto id = recommendAds.begin(); id != recommendAds.end(); ++id) {
        SelfAdCampaign* campaign = nullptr;
        if (SelfAd::Instance().TryGetAdCampaign(*id, isScreenPortrait(), campaign)) {
            std::rotate(id, id + 1, recommendAds.end());
            return campaign;
        }
    }
    return nullptr;
}

SelfAdCampaign* AdSdk::GetQuitSelfAdCampaign() {
    return SelfAd::Instance().GetInterstitial(isScreenPortrait());
}

void AdSdk::ShowInterstitial(SelfAdCampaign& campaign, const std::string& tracking) {
    if (selfAdWrapper)
        selfAdWrapper->ShowInterstitial(campaign, tracking);
}

} // namespace tavorin::ZQ
