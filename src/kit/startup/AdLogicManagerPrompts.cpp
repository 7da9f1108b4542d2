/*
 * Opens and closes the kit's prompts. Quit handling rests on a scan of the ad canvas for active
 * pop-ups, and ShowQuit keeps a reference to the dialog it opens so that IsQuitDialogActive can
 * ask about it later. The upgrade and GDPR prompts keep no reference and may be placed on a canvas
 * of the caller's choice.
 */
#include "kit/ads/AdSdk.h"
#include "kit/config/AdConfig.h"
#include "kit/config/AdUtils.h"
#include "kit/consent/ConsentDialog.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/dialogs/ZQQuitWindow.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "kit/startup/AdLogicManager.h"

namespace tavorin::ZQ {
namespace {

constexpr const char* kUpgradeTitle = "Upgrade";
constexpr const char* kUpgradeText = "There is a New Version Available. \n Get new Version now!";

template <class Dialog>
bool isOpen(const Ref<Dialog>& dialog) {
    return dialog && dialog->IsShow();
}

} // namespace

// The list holds references of its own, so CloseSelfAdDialog can walk it without going back to the
// canvas while pop-ups close. Before Init there is no canvas and the list is empty.
std::vector<Ref<ZQFloatDialog>> AdLogicManager::ActivePopUps() const {
    std::vector<Ref<ZQFloatDialog>> active;
    if (!canvasGo)
        return active;
    for (ZQFloatDialog* popUp : canvasGo->getAll<ZQFloatDialog>()) {
        if (popUp->node().activeInScene())
            active.emplace_back(popUp);
    }
    return active;
}

bool AdLogicManager::CloseSelfAdDialog() {
    const auto active = ActivePopUps();
    for (const Ref<ZQFloatDialog>& popUp : active)
        popUp->Close(true);
    return !active.empty();
}

bool AdLogicManager::IsQuitDialogActive() const {
    return isOpen(uiQuit) || isOpen(uiQuitDialog);
}

void AdLogicManager::ShowQuit() {
    // CanShowQuit is also true when no canvas is set, so the canvas needs its own test before it
    // is dereferenced below.
    if (!canvasGo || !CanShowQuit())
        return;
    if (IsQuitDialogActive()) {
        if (uiQuit)
            uiQuit->Close(true);
        if (uiQuitDialog)
            uiQuitDialog->Close(true);
        return;
    }
    // The self-ad dialog needs both a campaign and self ads switched on; if either is lacking, the
    // plain quit window opens.
    if (SelfAdCampaign* campaign = AdSdk::GetQuitSelfAdCampaign();
        campaign && AdSdk::Instance().IsShowSelfAd()) {
        uiQuitDialog = ZQFloatDialog::Create<SelfAdQuitDialog>(*canvasGo, "ZQAdQuit");
        uiQuitDialog->SetAd(*campaign);
        uiQuitDialog->ShowQuitDialog();
        return;
    }
    uiQuit = ZQFloatDialog::Create<ZQQuitWindow>(*canvasGo, "ZQQuitWindow");
    uiQuit->Show(true);
}

// A missing "force_redirect" counts as 0, and a value that matches neither mode opens nothing.
// When no canvas is passed the stored one is dereferenced, so Init must have run.
void AdLogicManager::ShowUpgradeDialog(Node* canvas) const {
    const Options opts = AdConfig::Instance().GetOpts("app_opts");
    const int force = AdConfig::GetOptAsInt(opts, "force_redirect", 0);
    // The link is read now because opts ends with this call, while the callback may run later.
    const Callback openStore = [url = AdConfig::GetOptAsString(opts, "redirect_url", "")] {
        AdUtils::OpenEscapedUrl(url);
    };
    if (force == AdConfig::kUrgeUpgrade)
        ZQCommonMsgDialog::Show(kUpgradeTitle, kUpgradeText, openStore, canvas ? *canvas : *canvasGo);
    else if (force == AdConfig::kOfferUpgrade)
        ZQCommonMsgDialog::Show(kUpgradeTitle, kUpgradeText, openStore, nullptr,
                                canvas ? *canvas : *canvasGo);
}

void AdLogicManager::ShowGDPRDialog(Node* canvas) const {
    if (DataGDPRConfirm::Instance().GetGDPRFirstShow())
        ZQFloatDialog::Create<UIGDPRConfirmDialog>(canvas ? *canvas : *canvasGo, "UIGDPRConfirmDialog")
            .Show(true);
}

} // namespace tavorin::ZQ
