// The scene controller: it starts the game, holds the mode and the current level, and opens every pop-up.
#pragma once

#include "core/Define.h"
#include "core/levels/CellCode.h"
#include "core/levels/DataLevel.h"
#include "core/stores/DataLogin.h"
#include "engine/draw/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <array>

namespace tavorin {

namespace platform {
class Database;
}

class CanvasScaler;
class GameScreen;
class UIEndlessContinue;
class UIEndlessLose;
class UIFreeGift;
class UIGameDebug;
class UIGameEndless;
class UIGameLevel;
class UIHome;
class UILevel;
class UILevelContinue;
class UILevelLose;
class UILevelWin;
class UILoadingScene;
class UIOption;
class UIPause;
class UIQuest;
class UISkin;
class UITipAchievement;
class UITipDailyLogin;
class UITipGameLevel;
class UITipGetGift;
class UITipGuide;
class UITipNewSkin;
class UITipNoStars;
class UITipPay;
class UITipPayConfirm;
class UITipProp;
class UITipPropsGuide;
class UITipRate;
class UITipSkinPayConfirm;
class UITipUnlock;
class UITipVideoAddHints;
class UITipVideoUnavailable;
struct SkinPrice;
enum class SkinUnlock;

class UIControl final : public Behaviour {
public:
    static constexpr int kEndlessMode = 0;
    static constexpr int kLevelMode = 1;
    static constexpr float SLIDELENGTH = kCellSize;
    static constexpr int kVideoGiftCoins = 30;

    /// Set in the scene's first frame.
    static inline Ref<UIControl> gUIControl;

    // Start-up and the current level (UIControl.cpp).

    void CheckCanvasScalerMatch();
    void InitLevelData();
    void InitPackName();
    void SetCurrentGameLevel(const DataLevel& dataLevel);
    /// False, with nothing changed, after the last level.
    bool SetNextGameLevel();
    void ControlGameMusic(bool isOn);
    /// Refreshes the balance on every screen that shows it.
    void UpdateCionsCount();
    bool CanNextLevel() const { return mGameLevelId != kLevelCount - 1; }
    /// As players and analytics see it.
    int LevelNumber() const { return mGameModeId * kLevelsPerPack + mGameLevelId + 1; }
    /// The game screen of the current mode.
    GameScreen& CurrentGame() const;
    /// For a game that cannot start.
    void ReturnToLevelSelect();
    /// The picture of the ball that the player has chosen.
    const Sprite& CurrentSkin() const;

    // Play-field effects (UIControlEffects.cpp). Positions are in world space.

    void ShowBrickBreakEffect(Vec2 position, Color color);
    void ShowAddBallBreakEffect(Vec2 position);
    void ShowAddCoinBreakEffect(Vec2 position);
    void ShowFlyText(Vec2 position, const std::string& text);
    void ShowBomb(Vec2 position);
    void ShowRowLaserEffect(Vec2 position);
    void ShowColumnEffect(Vec2 position);
    void ShowCrossLaserEffert(Vec2 position);

    // Pop-ups (UIControlDialogs.cpp). An opener does nothing while its dialog is open.

    void ShowOption();
    void ShowPause();
    void ShowLevelWin();
    /// The continue dialog of the current mode.
    void ShowContinue();
    void ShowLevelLose();
    void ShowEndlessLose();
    void ShowTipGameLevelManual(int levelid, int levelRank, const std::string& brickType, int colorful,
                                const std::string& brickColor);
    /// Makes the next level the current one and opens its tip.
    void ShowTipGameLevelAuto();
    /// The game sells nothing and asks for no consent, so these two open nothing.
    void ShowIAP() {}
    void ShowGDPRDialog() {}

    void ShowNoStars();
    void ShowPayConfirm(const std::string& desc, int price, Callback confirmCallback);
    void ShoTipPay(Callback cb);
    void ShowVideoAddStars();
    void ShowVideoUnavailable();

    void ShowGuide();
    void ShowPropsGuide();
    /// Introduces the prop that opens at this level number.
    void ShowTipProp(int levelid);
    void ShowRate();
    void ShowUnlockStage(int star);

    void ShowQuest();
    void ShowAchievement(RewardType type, int value);
    void ShowSkinPayConfirm(int id, const SkinPrice& price, SkinUnlock unlockKind, Callback confirmCallback);
    void ShowTipNewSkin(int themeid);
    void ShowDailyLogin(const LoginWeek& states);
    void ShowFreeGift();
    /// Both pay the video gift and announce it. While its notice is open, a second gift is dropped.
    void ShowSpecialAdsGetGift();
    void ShowAdsGetGift() { ShowSpecialAdsGetGift(); }
    void ShowGameDebug(Callback closeCallback);

    // Rewarded videos (UIControlVideo.cpp). A callback runs once, and only when the reward was earned.

    /// A video, or failing that a rewarded interstitial. False when neither is ready.
    bool ShowRewardedVideo(Callback videoCallback);
    /// A video for the video gift. This and the next tell the player when there is none.
    void ShowVideoOpen(bool special);
    /// A video in place of a payment. The callback may run after the caller's dialog has gone.
    void ShowVideoToPay(Callback videoFinishedCallback);

    // Set in the scene.

    Ref<Node> canvas;
    Ref<Node> adCanvas;
    Ref<CanvasScaler> canvasScaler;
    std::shared_ptr<platform::Database> dbLevelManager;
    Ref<UILoadingScene> uiLoadingScene;
    Ref<UIHome> uiHome;
    Ref<UILevel> uiLevel;
    Ref<UIGameEndless> uiGameEndless;
    Ref<UIGameLevel> uiGameLevel;
    Ref<UIQuest> uiQuest;
    Ref<UISkin> uiSkin;

    // The mode and the current level.

    int mGameMode = kLevelMode;
    int mGameModeId = 0;
    int mGameLevelId = 0;
    int mGameColorful = 0;
    int mGameMaxValue = 0;
    std::string mGameLevelBrickType;
    std::string mGameLevelBrickValue;
    std::string mGameLevelColorHex;
    int mGameLevelBallCount = 0;
    int mGameLevelTargetScore = 0;

    /// World units per second.
    int mBallSpeed = 0;
    std::array<std::string, kPackCount> mPacksName;
    /// By skin id.
    std::vector<Sprite> mSkins;
    /// From 0 to 100.
    int mLoadingProgress = 0;
    /// The home screen has greeted the player and told what became of the saves: later news may follow.
    bool mSavesToldAtHome = false;
    /// The day's login waits for the saves to open.
    bool mLoginHeldBack = false;

    // One slot for each kind of pop-up, null while it is closed.

    Ref<UIOption> uiOption;
    Ref<UIPause> uiPause;
    Ref<UILevelWin> uiLevelWin;
    Ref<UILevelContinue> uiLevelContinue;
    Ref<UIEndlessContinue> uiEndlessContinue;
    Ref<UILevelLose> uiLevelLose;
    Ref<UIEndlessLose> uiEndlessLose;
    Ref<UITipGameLevel> uiTipGameLevel;

    Ref<UITipNoStars> uiNoStars;
    Ref<UITipPayConfirm> uiPayConfirm;
    Ref<UITipPay> uiTipPay;
    Ref<UITipVideoAddHints> uiVideoAddHints;
    Ref<UITipVideoUnavailable> uiVideoUnavailable;

    Ref<UITipGuide> uiGuide;
    Ref<UITipPropsGuide> uiPropsGuide;
    Ref<UITipProp> uiTipProp;
    Ref<UITipRate> uiRate;
    Ref<UITipUnlock> uiTipUnlock;

    Ref<UITipDailyLogin> uiTipDailyLogin;
    Ref<UIFreeGift> uiFreeGift;
    Ref<UITipGetGift> uiGetGiftAds;
    Ref<UIGameDebug> uiGameDebug;

    Ref<UITipAchievement> uiAchievement;
    Ref<UITipSkinPayConfirm> uiSkinPayConfirm;
    Ref<UITipNewSkin> uiNewSkin;

private:
    void onWake() override;
    void onStart() override;
    /// Tells the player at once when saves start to fail for want of disk space.
    void onUpdate() override;
    Routine RunStartUp();
    void OnLoadingComplete();
    void OnHomeShown();
    void CountLoginDay();
    /// Every open screen shows the records as a late open of the saves merged them.
    void ShowMerged();
    /// What the opens of the saves found, in one notice, once.
    void TellLostSaves();
    void RequestVideo(Callback videoCallback);
    static void ReportVideoRequest(bool shown);

    /// Unless the slot is taken: creates the dialog, lets prepare fill it, shows it and returns true.
    template <class Dialog, class Prepare = void (*)(Dialog&)>
    bool Open(
        Ref<Dialog>& slot, Prepare prepare = [](Dialog&) {});
};

} // namespace tavorin
