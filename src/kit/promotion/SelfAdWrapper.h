// The ad item "own": it shows the maker's campaigns wherever a network's interstitial could appear.
#pragma once

#include "kit/ads/AdBase.h"

namespace tavorin::ZQ {

class SelfAdInterstitial;

class SelfAdWrapper final : public AdSelfBase {
public:
    /// What the campaign dialogs keep free for a banner, in canvas units.
    static constexpr float BANNER_HEIGHT = 100;

    std::string ToString() const override { return "own"; }
    void ChangeParent(Node& go) override;
    /// Starts the catalogue.
    void Init(Node& go, EventCallback callback) override;
    void ShowBanner() override { DebugLog("SelfAdWrapper ShowBanner"); }
    void HideBanner() override { DebugLog("SelfAdWrapper HideBanner"); }
    bool IsInterstitalLoaded() override;
    void ShowInterstitial() override;
    /// Raises interstitial_closed when the dialog closes, and no other event.
    void ShowInterstitial(SelfAdCampaign& adUnit, const std::string& tracking) override;

    Node* canvasGo() const { return goParent.get(); }

private:
    Ref<SelfAdInterstitial> uiInterstitial;
};

/// Logs a refusal.
bool mayShowSelfAd();

} // namespace tavorin::ZQ
