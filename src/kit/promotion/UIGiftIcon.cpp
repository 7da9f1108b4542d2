/*
 * Offers one recommended campaign at a time as an icon. ShowAdIcon fetches and remembers it; a tap
 * opens it, reports it and then hides the icon or fetches the next.
 */
#include "kit/promotion/UIGiftIcon.h"

#include "core/kit/UIUtils.h"
#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/ads/AdSdk.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/EventDefine.h"
#include "kit/promotion/SelfAdCampaign.h"
#include "kit/promotion/SelfAdWrapper.h"

namespace tavorin::ZQ {

void UIGiftIcon::onWake() {
    HideIcon();
    uiGiftBtn->onClick += handler(*this, &UIGiftIcon::OnAdIconClick);
}

void UIGiftIcon::ShowAdIcon() {
    // Hiding first means that a refusal or a lack of campaigns leaves no old icon on view.
    HideIcon();
    SelfAdCampaign* campaign = mayShowSelfAd() ? AdSdk::Instance().GetRecommendCampaign() : nullptr;
    if (!campaign)
        return;
    currentCampaign = campaign;
    uiGiftGo->setActive(true);
    run(UIUtils::SetTexture(uiGift, campaign->GetIconUnit(), nullptr));
}

void UIGiftIcon::OnAdIconClick() {
    // The logged value is true when there is no campaign.
    ZQLog::Debug(std::string("OnAdIconClick") + boolText(!currentCampaign));
    if (!currentCampaign)
        return;
    AdSdk::Instance().ShowInterstitial(*currentCampaign, "IconInterstitial");
    // Must precede ShowAdIcon, which may replace currentCampaign.
    AnalyticsManager::Instance().OnAdRecommendEvent(EventDefine::AD_RECOMMEND_ICON, currentCampaign->id);
    if (oneTime)
        HideIcon();
    else
        ShowAdIcon();
}

} // namespace tavorin::ZQ
