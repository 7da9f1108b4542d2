/*
 * Serves the maker's own campaigns through the interface of an ad network. Init reads the
 * catalogue's addresses from the configuration and starts SelfAd; showing then picks a campaign
 * for the screen's orientation and hands it to a dialog under goParent. The dialog is kept in
 * uiInterstitial and used again.
 */
#include "kit/promotion/SelfAdWrapper.h"

#include "core/kit/ZQLog.h"
#include "engine/services/Log.h"
#include "kit/ads/AdSdk.h"
#include "kit/config/AdConfig.h"
#include "kit/promotion/SelfAd.h"
#include "kit/promotion/SelfAdDialogs.h"

namespace tavorin::ZQ {

void SelfAdWrapper::ChangeParent(Node& go) {
    AdBase::ChangeParent(go);
    const auto dialogs = go.getAll<SelfAdInterstitial>();
    // With no dialog under the new parent this becomes null, and the next show creates one there.
    uiInterstitial = dialogs.empty() ? nullptr : dialogs.front();
}

void SelfAdWrapper::Init(Node& go, EventCallback callback) {
    AdBase::Init(go, std::move(callback));
    ChangeParent(go);
    const Options opts = AdConfig::Instance().GetOpts("own_opts");
    const std::string confUrl = AdConfig::GetOptAsString(opts, "conf", "");
    const std::string iconUrl = AdConfig::GetOptAsString(opts, "icon_url", "");
    const std::string picUrl = AdConfig::GetOptAsString(opts, "pic_url", "");
    Log::info("AdSdk selfad wrapper Init confUrl: " + confUrl);
    Log::info("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    Log::info("AdSdk selfad wrapper Init picUrl: " + picUrl);
    SelfAd::Instance().Init(confUrl, iconUrl, picUrl);
}

bool SelfAdWrapper::IsInterstitalLoaded() {
    return SelfAd::Instance().InterstitialReady(true);
}

void SelfAdWrapper::ShowInterstitial() {
    DebugLog("SelfAdWrapper ShowInterstitial");
    if (!mayShowSelfAd())
        return;
    if (SelfAdCampaign* campaign = SelfAd::Instance().GetInterstitial(isScreenPortrait()))
        ShowInterstitial(*campaign, "Interstitial");
}

void SelfAdWrapper::ShowInterstitial(SelfAdCampaign& adUnit, const std::string& tracking) {
    if (!mayShowSelfAd())
        return;
    // A dialog that is already closing cannot take a new campaign, so it is replaced.
    if (!uiInterstitial || uiInterstitial->IsClosing()) {
        DebugLog("uiInterstitial == null create one!");
        uiInterstitial = ZQFloatDialog::Create<SelfAdInterstitial>(*goParent, "ZQAdsWindow");
    }
    // The campaign must be set before ShowAdInterstitial, which loads the picture from it.
    uiInterstitial->SetAd(adUnit, tracking);
    uiInterstitial->Show(true);
    // The callback captures this and runs later, when the dialog closes, hence the guard.
    uiInterstitial->ShowAdInterstitial(
        guarded(*this, [this] { SafeCallback(AdEvent::interstitial_closed); }));
}

bool mayShowSelfAd() {
    const bool allowed = AdSdk::Instance().IsShowSelfAd();
    if (!allowed)
        ZQLog::Debug("AdSdk.Instance.IsShowSelfAd() : False");
    return allowed;
}

} // namespace tavorin::ZQ
