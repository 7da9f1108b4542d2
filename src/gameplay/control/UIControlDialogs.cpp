#include "gameplay/control/UIControl.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/menus/UIOption.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UITipAchievement.h"
#include "screens/skins/UITipNewSkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"

namespace tavorin {

template <class Dialog, class Prepare>
bool UIControl::Open(Ref<Dialog>& slot, Prepare prepare) {
    if (slot && !slot->node().destroyed())
        return false;
    slot = UIDialog::Create<Dialog>(*canvas);
    prepare(*slot);
    slot->Show(true);
    return true;
}

void UIControl::ShowOption() {
    Open(uiOption);
}

void UIControl::ShowTipGameLevelManual(int levelid, int levelRank, const std::string& brickType, int colorful,
                                       const std::string& brickColor) {
    Open(uiTipGameLevel,
         [&](auto& dialog) { dialog.SetData(levelid, levelRank, brickType, colorful, brickColor); });
}

void UIControl::ShowTipGameLevelAuto() {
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
    Open(uiPayConfirm, [&](auto& dialog) { dialog.SetData(desc, price, std::move(confirmCallback)); });
}

} // namespace tavorin
