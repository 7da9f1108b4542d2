// The two pop-ups that show a campaign's picture: in place of an interstitial, and as the quit prompt.
#pragma once

#include "core/views/ZQFloatDialog.h"

namespace tavorin {

class Image;

namespace ZQ {

class SelfAdCampaign;

class SelfAdDialog : public ZQFloatDialog {
public:
    /// Keeps the banner's strip free.
    void BeforeShow() override;

    Ref<Node> boxRectTrans;
    Ref<Image> uiAdImage;
    Ref<Button> uiCloseBtn;
    bool isPortrait = true;
    Ref<SelfAdCampaign> adUnit;

protected:
    /// Hides the node, and shows it again once the campaign's picture has been tried.
    void LoadPicture(Node& hiddenMeanwhile);
    /// Reports the click, opens the campaign's address and closes.
    void FollowAd(const char* eventName);
};

class SelfAdInterstitial final : public SelfAdDialog {
public:
    void SetAd(SelfAdCampaign& campaign, const std::string& place);
    /// The callback runs when the dialog has closed.
    void ShowAdInterstitial(Callback cb);
    void OnAdClick();

    Ref<Button> uiAdImageBtn;
    /// The label of the place that opened it.
    std::string tracking;

private:
    void onStart() override { Init(); }
    void Init();
};

class SelfAdQuitDialog final : public SelfAdDialog {
public:
    void SetAd(SelfAdCampaign& campaign);
    void ShowQuitDialog();
    void OnExitBtn();
    void OnCancelBtn() { Close(true); }
    void OnAdClick();

    Ref<Button> uiMoreBtn;
    Ref<Button> uiExitBtn;
    Ref<Button> uiAdImg;
    Ref<Node> uiChild;

private:
    void onStart() override;
};

void buildSelfAdInterstitial(SelfAdInterstitial& dialog);
void buildSelfAdQuitDialog(SelfAdQuitDialog& dialog);

} // namespace ZQ
} // namespace tavorin
