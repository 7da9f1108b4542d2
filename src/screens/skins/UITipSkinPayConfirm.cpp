/*
 * Prepares the confirmation for one skin and keeps the callback to run if the player agrees;
 * exactly one of the three buttons is left active.
 */
#include "screens/skins/UITipSkinPayConfirm.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

#include <fmt/core.h>

namespace tavorin {

void UITipSkinPayConfirm::SetData(int id, const SkinPrice& namePrice, SkinUnlock unlockKind,
                                  Callback confirmCallback) {
    mId = id;
    mPrice = namePrice.price;
    mConfirmCallback = std::move(confirmCallback);
    mBallImage->sprite = UIControl::gUIControl->mSkins.at(static_cast<std::size_t>(id));
    Title->setText(namePrice.name);
    mBuyBtn->setActive(unlockKind == SkinUnlock::Coins);
    mWatchVideoBtn->setActive(unlockKind == SkinUnlock::Video);
    mLevelBtn->setActive(unlockKind == SkinUnlock::Levels);
    mPriceText->setNumber(mPrice);
    // Level prices are negative, so -20 reads as 20 here. The coin text gets the raw price, but
    // its button is then hidden.
    mLevelText->setText(fmt::format("Solve  {}  Stage", std::abs(mPrice)));
}

} // namespace tavorin
