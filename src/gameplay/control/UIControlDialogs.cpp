/*
 * Puts the game's dialogs on the canvas and keeps them in slots, so that a dialog already up is
 * not opened a second time. Apart from ShowQuest, the methods go through Open, which creates the
 * dialog, fills it and shows it, in that order. Its result tells whether a new dialog came up.
 * Sounds, the gift's coins and the report of a failed video depend on that result, so a repeated
 * call causes none of them.
 */
#include "core/stores/DataUser.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/sound/Speaker.h"
#include "screens/debug/UIGameDebug.h"
#include "screens/gifts/UIFreeGift.h"
#include "screens/gifts/UITipDailyLogin.h"
#include "screens/gifts/UITipGetGift.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/menus/UIOption.h"
#include "screens/menus/UIPause.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPay.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "screens/prompts/VideoPrompts.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UITipAchievement.h"
#include "screens/results/ContinueDialog.h"
#include "screens/results/UIEndlessLose.h"
#include "screens/results/UILevelLose.h"
#include "screens/results/UILevelWin.h"
#include "screens/skins/UITipNewSkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"
#include "screens/tips/PropTips.h"
#include "screens/tips/UITipGuide.h"
#include "screens/tips/UITipRate.h"
#include "screens/tips/UITipUnlock.h"

namespace tavorin {

// Refuses while the slot's dialog still lives. A slot can go on holding a dialog whose node has
// been destroyed, so the node is asked as well, and such a slot is filled again. On a refusal
// prepare does not run, and the open dialog keeps the data it has.
template <class Dialog, class Prepare>
bool UIControl::Open(Ref<Dialog>& slot, Prepare prepare) {
    if (slot && !slot->node().destroyed())
        return false;
    slot = UIDialog::Create<Dialog>(*canvas);
    // Comes before Show, so the dialog has its data when it appears, and before Open returns,
    // which is why the callers' lambdas may capture their parameters by reference.
    prepare(*slot);
    slot->Show(true);
    return true;
}

void UIControl::ShowOption() {
    Open(uiOption);
}

void UIControl::ShowPause() {
    Open(uiPause);
}

void UIControl::ShowLevelWin() {
    if (Open(uiLevelWin))
        Speaker::Instance().PlayGameWin();
}

void UIControl::ShowContinue() {
    // Just one branch is evaluated, so one of the two slots is opened and the sound follows its
    // result.
    if (mGameMode == kEndlessMode ? Open(uiEndlessContinue) : Open(uiLevelContinue))
        Speaker::Instance().PlayHitDeadLine();
}

void UIControl::ShowLevelLose() {
    if (Open(uiLevelLose))
        Speaker::Instance().PlayGameLose();
}

void UIControl::ShowEndlessLose() {
    if (Open(uiEndlessLose))
        Speaker::Instance().PlayGameLose();
}

void UIControl::ShowTipGameLevelManual(int levelid, int levelRank, const std::string& brickType, int colorful,
                                       const std::string& brickColor) {
    Open(uiTipGameLevel,
         [&](auto& dialog) { dialog.SetData(levelid, levelRank, brickType, colorful, brickColor); });
}

void UIControl::ShowTipGameLevelAuto() {
    // The slot is tested first: while it is set, SetNextGameLevel is not called at all. The dialog
    // gets one less than LevelNumber(), so 8 is passed on as 7.
    if (!uiTipGameLevel && SetNextGameLevel())
        ShowTipGameLevelManual(LevelNumber() - 1, 0, mGameLevelBrickType, mGameColorful, mGameLevelColorHex);
}

void UIControl::ShowQuest() {
    uiQuest->Show(true);
}

void UIControl::ShowAchievement(RewardType type, int value) {
    Open(uiAchievement, [&](auto& dialog) { dialog.SetContent(type, value); });
}

void UIControl::ShowSkinPayConfirm(int id, const SkinPrice& price, SkinUnlock unlockKind,
                                   Callback confirmCallback) {
    Open(uiSkinPayConfirm,
         [&](auto& dialog) { dialog.SetData(id, price, unlockKind, std::move(confirmCallback)); });
}

void UIControl::ShowTipNewSkin(int themeid) {
    Open(uiNewSkin, [&](auto& dialog) { dialog.SetData(themeid); });
}

void UIControl::ShowNoStars() {
    Open(uiNoStars);
}

void UIControl::ShowPayConfirm(const std::string& desc, int price, Callback confirmCallback) {
    // The callback is moved only when a dialog is created. If Open refuses, it is dropped with
    // this call.
    Open(uiPayConfirm, [&](auto& dialog) { dialog.SetData(desc, price, std::move(confirmCallback)); });
}

void UIControl::ShoTipPay(Callback cb) {
    Open(uiTipPay, [&](auto& dialog) { dialog.SetData(std::move(cb)); });
}

void UIControl::ShowVideoAddStars() {
    Open(uiVideoAddHints);
}

void UIControl::ShowVideoUnavailable() {
    // Further failed requests while this notice is up are not reported again.
    if (Open(uiVideoUnavailable))
        ReportVideoRequest(false);
}

void UIControl::ShowGuide() {
    Open(uiGuide, [](auto& dialog) { dialog.OnClickTab(0); });
}

void UIControl::ShowPropsGuide() {
    Open(uiPropsGuide);
}

void UIControl::ShowTipProp(int levelid) {
    Open(uiTipProp, [&](auto& dialog) { dialog.SetData(levelid); });
}

void UIControl::ShowRate() {
    Open(uiRate);
}

void UIControl::ShowUnlockStage(int star) {
    Open(uiTipUnlock, [&](auto& dialog) { dialog.SetData(star); });
}

void UIControl::ShowDailyLogin(const LoginWeek& states) {
    if (Open(uiTipDailyLogin, [&](auto& dialog) { dialog.SetStates(states); }))
        Speaker::Instance().PlayGameWin();
}

void UIControl::ShowFreeGift() {
    Open(uiFreeGift);
}

void UIControl::ShowSpecialAdsGetGift() {
    // Without a new dialog the method ends here, so a second reward while the first gift is still
    // shown adds no coins.
    if (!Open(uiGetGiftAds, [](auto& dialog) { dialog.SetGiftText(kVideoGiftCoins); }))
        return;
    Speaker::Instance().PlayGetGift();
    DataUser::Instance().AddUserCoins(kVideoGiftCoins);
}

void UIControl::ShowGameDebug(Callback closeCallback) {
    Open(uiGameDebug, [&](auto& dialog) { dialog.afterCloseCallback = std::move(closeCallback); });
}

} // namespace tavorin
