/*
 * Shows a campaign's picture in a pop-up and leads the player to the campaign on a tap. The base
 * class holds the shared steps, loading and following; the two dialogs differ in what they hide
 * during the load and in the event they report. SetAd has to come first, because both steps read
 * adUnit.
 */
#include "kit/promotion/SelfAdDialogs.h"

#include "core/kit/UIUtils.h"
#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "engine/ui/Image.h"
#include "kit/ads/AdSdk.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/EventDefine.h"
#include "kit/promotion/SelfAdCampaign.h"
#include "kit/promotion/SelfAdWrapper.h"

namespace tavorin::ZQ {

void SelfAdDialog::BeforeShow() {
    const auto stripAt = [](AdBannerPosition edge) {
        return AdSdk::BANNER_POSITION() == edge ? SelfAdWrapper::BANNER_HEIGHT : 0;
    };
    // A banner at the top gives fill(0, 100, 0, 0), one at the bottom fill(0, 0, 0, 100).
    boxRectTrans->setPlace(at::fill(0, stripAt(AdBannerPosition::Top), 0, stripAt(AdBannerPosition::Bottom)));
}

void SelfAdDialog::LoadPicture(Node& hiddenMeanwhile) {
    hiddenMeanwhile.setActive(false);
    if (adUnit)
        run(UIUtils::SetTexture(uiAdImage, adUnit->GetInterstitial(isPortrait),
                                [&hiddenMeanwhile] { hiddenMeanwhile.setActive(true); }));
}

void SelfAdDialog::FollowAd(const char* eventName) {
    if (!adUnit)
        return;
    AnalyticsManager::Instance().OnAdRecommendEvent(eventName, adUnit->id);
    ZQLog::Debug("OnAdClick : " + adUnit->url);
    ZQSelfAdUtils::OpenAd(*adUnit);
    // Closing comes last, after adUnit has been read for the report and the address.
    Close(true);
}

void SelfAdInterstitial::Init() {
    SetBtnOnClick(uiCloseBtn, [this] { Close(true); });
    SetBtnOnClick(uiAdImageBtn, handler(*this, &SelfAdInterstitial::OnAdClick));
}

void SelfAdInterstitial::SetAd(SelfAdCampaign& campaign, const std::string& place) {
    adUnit = campaign;
    tracking = place;
}

void SelfAdInterstitial::ShowAdInterstitial(Callback cb) {
    // An empty callback leaves one that was set earlier in place.
    if (cb)
        afterCloseCallback = std::move(cb);
    LoadPicture(uiAdImage->node());
}

void SelfAdInterstitial::OnAdClick() {
    FollowAd(EventDefine::AD_RECOMMEND_INTERSTITIAL);
}

void SelfAdQuitDialog::onStart() {
    SetBtnOnClick(uiCloseBtn, handler(*this, &SelfAdQuitDialog::OnCancelBtn));
    // This button shares the close button's handler, so it dismisses the prompt and the game goes
    // on.
    SetBtnOnClick(uiMoreBtn, handler(*this, &SelfAdQuitDialog::OnCancelBtn));
    SetBtnOnClick(uiExitBtn, handler(*this, &SelfAdQuitDialog::OnExitBtn));
    SetBtnOnClick(uiAdImg, handler(*this, &SelfAdQuitDialog::OnAdClick));
}

void SelfAdQuitDialog::SetAd(SelfAdCampaign& campaign) {
    adUnit = campaign;
}

void SelfAdQuitDialog::ShowQuitDialog() {
    Show(true);
    // Hides the whole of uiChild during the load, where the interstitial hides just the picture's
    // node.
    LoadPicture(*uiChild);
}

void SelfAdQuitDialog::OnExitBtn() {
    Close(true);
    Utils::LeaveGame();
}

void SelfAdQuitDialog::OnAdClick() {
    FollowAd(EventDefine::AD_RECOMMEND_QUIT);
}

} // namespace tavorin::ZQ
