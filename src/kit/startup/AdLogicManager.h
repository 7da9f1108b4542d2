// The game's one way into the service kit: it starts the kit and opens the quit and upgrade prompts.
#pragma once

#include "kit/ads/AdBase.h"
#include "kit/reminders/NotificationManager.h"

namespace tavorin::ZQ {

class SelfAdQuitDialog;
class ZQFloatDialog;
class ZQQuitWindow;
struct ZQSdkSettings;

class AdLogicManager final : public Singleton<AdLogicManager> {
public:
    /// Only the first call counts. The ad manager starts one frame later, whatever the delay.
    void Init(Node& canvas, double delayInitAds = 0, NotificationSettingCallback ntfSettingCallback = nullptr,
              bool skipNtf = false);
    void Init(Node& canvas, NotificationSettingCallback ntfSettingCallback) {
        Init(canvas, 0, std::move(ntfSettingCallback));
    }
    void Init(Node& canvas, bool skipNtf) { Init(canvas, 0, nullptr, skipNtf); }
    /// An empty hook keeps the earlier one.
    void InitNotification(NotificationSettingCallback ntfSettingCallback);

    // The ad manager's factories.

    /// Null for a name that is not exactly a provider's.
    std::unique_ptr<AdBase> OnCreateAdItem(const std::string& adProvider) const;
    Node& GetAdBreakItem() const;
    void AddAdTestDevice(AdBase* adBase) const;

    // Prompts (AdLogicManagerPrompts.cpp). A null canvas is the ad canvas.

    /// No pop-up of the kit is active on the ad canvas.
    bool CanShowQuit() const { return ActivePopUps().empty(); }
    bool IsQuitDialogActive() const;
    void ShowQuit();
    /// Only when the configuration asks for it.
    void ShowUpgradeDialog(Node* canvas = nullptr) const;
    /// Only until it has been shown once.
    void ShowGDPRDialog(Node* canvas = nullptr) const;
    /// Closes every pop-up of the kit on the ad canvas. False when there is none.
    bool CloseSelfAdDialog();

    bool FirebaseReady = false;
    bool initSkipNtf = false;

private:
    void InitSettings();
    Routine InitAdSdk();
    std::vector<Ref<ZQFloatDialog>> ActivePopUps() const;

    Ref<Node> canvasGo;
    bool inited = false;
    Ref<ZQQuitWindow> uiQuit;
    Ref<SelfAdQuitDialog> uiQuitDialog;
    NotificationSettingCallback notificationSettingCallback;
    /// Null when they could not be loaded.
    const ZQSdkSettings* settings = nullptr;
};

} // namespace tavorin::ZQ
