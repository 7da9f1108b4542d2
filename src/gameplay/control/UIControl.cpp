#include "gameplay/control/UIControl.h"

#include "core/levels/DataLevelManager.h"
#include "core/records/SavedState.h"
#include "core/stores/DataConfig.h"
#include "core/stores/DataSetting.h"
#include "core/stores/DataStatistics.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "core/theme/Widgets.h"
#include "engine/motion/GameTime.h"
#include "engine/services/MessageBus.h"
#include "engine/services/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/effects/WidgetPool.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/pieces/BallRules.h"
#include "gameplay/sound/Speaker.h"
#include "kit/ads/AdSdk.h"
#include "kit/clients/LocalAnalytics.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/startup/AdLogicManager.h"
#include "screens/gifts/FreeGift.h"
#include "screens/gifts/UIFreeGift.h"
#include "screens/home/UIHome.h"
#include "screens/home/UILoadingScene.h"
#include "screens/levels/UILevel.h"
#include "screens/quests/UIQuest.h"
#include "screens/skins/UISkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"

namespace tavorin {
namespace {

constexpr int kFrameRate = 60;
/// The loading's progress once every screen is built.
constexpr int kLoaded = 100;
constexpr const char* kLostSavesTitle = "Saved progress";

/// The kit's dialog, told the game's colours: without them it has the kit's own.
void showSavesNotice(const std::string& notice, Node& canvas) {
    constexpr theme::ButtonStyle kLook = theme::kPrimaryStyle;
    const ZQ::MsgBtnData ok{.id = 1,
                            .text = "OK",
                            .textColor = theme::inkOn(kLook.color),
                            .bgColor = kLook.color,
                            .textSize = static_cast<int>(kLook.textSize)};
    ZQ::ZQCommonMsgDialog::Show(kLostSavesTitle, notice, {ok}, canvas);
}

} // namespace

void UIControl::onWake() {
    ZQ::LocalAnalytics::Shared()->Start();
    CheckCanvasScalerMatch();
    canvasScaler->onResized += handler(*this, &UIControl::CheckCanvasScalerMatch);
}

void UIControl::CheckCanvasScalerMatch() {
    canvasScaler->showWholeCanvas();
}

void UIControl::onStart() {
    run(RunStartUp());
}

// One piece of work in each frame, so that the loading screen keeps moving.
Routine UIControl::RunStartUp() {
    const auto reach = [this](int progress) {
        mLoadingProgress = progress;
        return nextFrame();
    };

    gameTime().targetFrameRate = kFrameRate;
    gUIControl = this;
    mBallSpeed = kBallSpeed;
    mGameMode = kLevelMode;
    co_await reach(0);

    ZQ::AdSdk::BANNER_POSITION() = ZQ::AdBannerPosition::Top;
    ZQ::AdLogicManager::Instance().Init(*adCanvas);
    ZQ::AdSdk::Instance().HideBanner();
    uiLoadingScene->Loading();
    uiLoadingScene->mLoadingCompleteCallback = handler(*this, &UIControl::OnLoadingComplete);
    co_await reach(10);

    DataConfig::Instance().Init();
    uiQuest->InitWidgets();
    co_await reach(20);

    InitLevelData();
    InitPackName();
    co_await reach(30);

    uiHome->InitWidgets();
    co_await reach(40);

    uiSkin->InitWidgets();
    mSkins = resources().sprites("Textures/Skin");
    co_await reach(50);

    uiLevel->InitWidgets();
    while (uiLevel->IsInitializing())
        co_await nextFrame();
    co_await reach(60);

    WidgetPool::Instance().Init();
    co_await reach(70);

    uiGameEndless->InitWidgets();
    uiGameLevel->InitWidgets();
    co_await reach(80);
    co_await reach(90);

    bus().addListener(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE, *this, [this] { ShowAdsGetGift(); });
    co_await reach(kLoaded);

    DataStatistics::Instance().OpenApp();
}

void UIControl::OnLoadingComplete() {
    uiHome->afterShowCallback = handler(*this, &UIControl::OnHomeShown);
    uiHome->Show(true);
    ControlGameMusic(DataSetting::Instance().GetGameMusic());
}

void UIControl::OnHomeShown() {
    // The streak stands in the file: while that is away, the day's reward waits for it, over whatever screen
    // is up then.
    mLoginHeldBack = savedStateAway();
    if (!mLoginHeldBack)
        CountLoginDay();
    ZQ::AdLogicManager::Instance().ShowUpgradeDialog(canvas.get());
    ZQ::AdSdk::Instance().ShowBanner();
    TellLostSaves();
    mSavesToldAtHome = true;
}

void UIControl::CountLoginDay() {
    if (DataLogin& login = DataLogin::Instance(); login.isNewDay())
        ShowDailyLogin(loginWeekOn(login.GetContinuousLoginDays()));
}

void UIControl::TellLostSaves() {
    if (const auto notice = lostSavesNotice())
        showSavesNotice(*notice, *canvas);
    // Once shown, or when there is nothing for the player to hear.
    lostSavesTold();
}

void UIControl::onUpdate() {
    // What happens to the saves while the game loads is told with the rest on the home screen, which would
    // otherwise come up over the notice; a merge while the screens are built waits for them too.
    if (!mSavesToldAtHome)
        return;
    if (const auto notice = cannotSaveNotice())
        showSavesNotice(*notice, *canvas);
    // A late open tells what it found as the start does, over whatever screen is up.
    if (lostSavesUntold())
        TellLostSaves();
    if (mLoginHeldBack && !savedStateAway()) {
        mLoginHeldBack = false;
        CountLoginDay();
    }
    // The saves opened late and the stores now hold more than the screens show.
    if (!recordsMerged())
        return;
    ShowMerged();
    if (const auto notice = notKeptNotice())
        showSavesNotice(*notice, *canvas);
}

void UIControl::ShowMerged() {
    UpdateCionsCount();
    if (uiLevel->IsShow()) {
        uiLevel->ShowProgress();
        uiLevel->mFreegift->StartShowTime();
    }
    if (uiSkin->IsShow())
        uiSkin->ShowMerged();
    // A skin that the store owns now is not offered.
    if (uiSkinPayConfirm && !uiSkinPayConfirm->node().destroyed() &&
        DataTheme::Instance().GetDataThemeState(uiSkinPayConfirm->mId) != DataTheme::kLocked)
        uiSkinPayConfirm->Close(true);
    if (uiQuest->IsShow())
        uiQuest->ShowMerged();
    if (GameScreen& game = CurrentGame(); game.IsShow())
        game.ShowPropsInHand();
    if (uiGameEndless->IsShow())
        uiGameEndless->ShowBestScore();
    // The file shows the gift taken in its last moments.
    if (uiFreeGift && !uiFreeGift->node().destroyed() &&
        secondsToFreeGift(DataUser::Instance().GetUserData(), FreeGift::ClockNow()) > kFreeGiftLastSecond)
        uiFreeGift->Withdraw();
}

void UIControl::ControlGameMusic(bool isOn) {
    Speaker::Instance().SetGameMusic(isOn);
}

void UIControl::UpdateCionsCount() {
    uiHome->UpdateCoinsNum();
    uiSkin->UpdateCoinsNum();
    uiLevel->UpdateCoinsNum();
    uiGameEndless->UpdateCoinsNum();
    uiGameLevel->UpdateCoinsNum();
}

GameScreen& UIControl::CurrentGame() const {
    return mGameMode == kLevelMode ? static_cast<GameScreen&>(*uiGameLevel) : *uiGameEndless;
}

void UIControl::ReturnToLevelSelect() {
    CurrentGame().JumpTo(*uiLevel);
}

const Sprite& UIControl::CurrentSkin() const {
    return mSkins.at(DataTheme::Instance().GetCurrentThemeId());
}

void UIControl::InitLevelData() {
    DataLevelManager::Instance().Init(dbLevelManager);
}

void UIControl::InitPackName() {
    mPacksName = {"SIMPLE",    "NORMAL",   "REGULAR",   "MEDIUM", "CHALLENGE",
                  "DIFFICULT", "ADVANCED", "MARVELOUS", "EXPERT", "MASTER"};
}

void UIControl::SetCurrentGameLevel(const DataLevel& dataLevel) {
    mGameModeId = 0;
    mGameMode = kLevelMode;
    mGameLevelId = dataLevel.level_id;
    mGameColorful = dataLevel.level_colorful;
    mGameMaxValue = dataLevel.level_maxvalue;
    mGameLevelBrickType = dataLevel.brick_type;
    mGameLevelBrickValue = dataLevel.brick_value;
    mGameLevelBallCount = dataLevel.ball_count;
    mGameLevelTargetScore = dataLevel.target_score;
    mGameLevelColorHex = dataLevel.brick_colorhex;
}

bool UIControl::SetNextGameLevel() {
    const std::vector<DataLevel> levels = DataLevelManager::Instance().GetAllLevelData();
    const auto next = static_cast<std::size_t>(LevelNumber());
    if (next >= std::min<std::size_t>(levels.size(), kLevelCount))
        return false;
    SetCurrentGameLevel(levels[next]);
    return true;
}

} // namespace tavorin
