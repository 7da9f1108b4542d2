/*
 * Fills the table that templates() returns with builder functions for what the game instantiates
 * from it: pieces, effects, dialogs, list items and tips. Most entries pass just a builder, and an
 * entry that passes a key as well also spells out its type. buildGameScene calls this before it
 * assembles a screen, so the entries are in place by the time a screen is built. The main screens,
 * such as home and the two game views, have no entry because buildGameScene assembles them
 * directly from their own builders.
 */
#include "app/TemplateTable.h"

#include "core/views/UIFlyText.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/effects/WidgetPool.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"
#include "kit/consent/AgeGate.h"
#include "kit/consent/ConsentDialog.h"
#include "kit/dialogs/ZQAdBreak.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/dialogs/ZQQuitWindow.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "screens/consent/UIGDPRConfirmDialog.h"
#include "screens/debug/ShowFPS.h"
#include "screens/debug/UIGameDebug.h"
#include "screens/gifts/UIFreeGift.h"
#include "screens/gifts/UITipDailyLogin.h"
#include "screens/gifts/UITipGetGift.h"
#include "screens/levels/UILevelItem.h"
#include "screens/levels/UIReviewItem.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/menus/UIOption.h"
#include "screens/menus/UIPause.h"
#include "screens/packs/UIMenu.h"
#include "screens/packs/UIMenuItem.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPay.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "screens/prompts/VideoPrompts.h"
#include "screens/quests/UIQuestItem.h"
#include "screens/quests/UITipAchievement.h"
#include "screens/results/ContinueDialog.h"
#include "screens/results/UIEndlessLose.h"
#include "screens/results/UILevelLose.h"
#include "screens/results/UILevelWin.h"
#include "screens/skins/UISkinItem.h"
#include "screens/skins/UITipNewSkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"
#include "screens/store/UIIAP.h"
#include "screens/tips/PropTips.h"
#include "screens/tips/UITipGuide.h"
#include "screens/tips/UITipRate.h"
#include "screens/tips/UITipUnlock.h"

namespace tavorin {

// An entry hands over a function, not a finished object. A new dialog, piece or list item that is
// to be instantiated from the table needs its line here and its builder's header above.
void registerTemplates() {
    Templates& table = templates();

    // Pieces and effects.
    table.add(buildBall);
    // Gets the whole table instead of being passed as a builder, so the brick templates and their
    // keys are settled inside addBricks.
    addBricks(table);
    table.add(buildAddBall);
    table.add(buildAddCoin);
    table.add(buildDoubleLife);
    table.add(buildFaker);
    table.add(buildShuffle);
    table.add(buildRowLaser);
    table.add(buildColumnLaser);
    table.add(buildCrossLaser);
    table.add(buildFlyText);
    table.add(buildBombEffect);
    table.add(buildRowLaserEffect);
    table.add(buildColumnLaserEffect);
    table.add(buildAddBallEffect);
    table.add(buildCutRowEffect);
    table.add(buildCutValueEffect);
    // These three entries share the type HitEffect, so the type alone cannot tell them apart. Each
    // has its own key, and a further hit effect needs a new one.
    table.add<HitEffect>(HitEffect::kBrickBreak, buildBrickBreakEffect);
    table.add<HitEffect>(HitEffect::kAddBall, buildAddBallBreakEffect);
    table.add<HitEffect>(HitEffect::kAddCoin, buildAddCoinBreakEffect);

    // The flow of a game.
    table.add(buildOption);
    table.add(buildLevelItem);
    table.add(buildTipGameLevel);
    // As with the bricks, the callee adds its own entries to the table.
    addReviewItems(table);
    table.add(buildPause);
    table.add(buildLevelWin);
    table.add(buildLevelContinue);
    table.add(buildEndlessContinue);
    table.add(buildLevelLose);
    table.add(buildEndlessLose);

    // Prompts and tips.
    table.add(buildNoStars);
    table.add(buildPayConfirm);
    table.add(buildPay);
    table.add(buildVideoAddHints);
    table.add(buildVideoOpen);
    table.add(buildVideoUnavailable);
    table.add(buildGuide);
    table.add(buildPropsGuide);
    table.add(buildTipProp);
    table.add(buildRate);
    table.add(buildUnlock);

    // Skins, quests and gifts.
    table.add(buildSkinItem);
    table.add(buildSkinPayConfirm);
    table.add(buildNewSkin);
    table.add(buildQuestItem);
    table.add(buildAchievement);
    table.add(buildDailyLogin);
    table.add(buildFreeGiftDialog);
    table.add(buildGetGift);

    // The debug mode.
    table.add(buildGameDebug);
    // The key is a constant of the class, so code that asks for this template can use the same
    // constant and the two cannot drift apart.
    table.add<UIDebugItem>(UIDebugItem::kTemplateName, buildDebugItem);
    table.add(buildShowFPS);

    // Views that nothing opens yet.
    table.add(buildMenu);
    table.add(buildMenuItem);
    table.add(buildGameConsent);
    table.add(buildCoinStore);

    // The service kit.
    table.add(ZQ::buildCommonMsgDialog);
    table.add(ZQ::buildQuitWindow);
    table.add(ZQ::buildAdBreak);
    // The keys of the two self-ad entries are plain texts that differ from the class names.
    // Renaming a class leaves them valid, but a changed text must also change wherever the
    // template is asked for by it.
    table.add<ZQ::SelfAdInterstitial>("ZQAdsWindow", ZQ::buildSelfAdInterstitial);
    table.add<ZQ::SelfAdQuitDialog>("ZQAdQuit", ZQ::buildSelfAdQuitDialog);
    table.add(ZQ::buildKitConsent);
    table.add(ZQ::buildAgeGate);
}

} // namespace tavorin
