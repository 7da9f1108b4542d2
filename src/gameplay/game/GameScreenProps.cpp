/*
 * Takes a prop from a tap on its button to its effect on the game. A purchase waits for the
 * payment dialog and then costs coins, while an exchange spends an owned use at once. Both ask
 * RefusesProps() first and meet in ApplyProp(), which acts on the board or the shooter that the
 * subclass supplies.
 */
#include "core/stores/DataUser.h"
#include "engine/motion/TweenAnimation.h"
#include "gameplay/board/Board.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/game/UIPropManage.h"
#include "gameplay/launcher/Shooter.h"

namespace tavorin {

Ref<UIPropManage>& GameScreen::PropButton(Prop prop) {
    // Listed in the order of the Prop enumeration, whose value is the index. The reference to the
    // Ref itself is returned so that the layout code can assign the button through it.
    const std::array buttons{&mBricksCutValueProp, &mBricksCutRowProp, &mBricksAddBallsProp,
                             &mBricksDoubleLifeProp};
    return *buttons.at(static_cast<std::size_t>(prop));
}

void GameScreen::ShowPropFaces(int currentLevel, int firstUnwonLevel, bool isFirstPlay) {
    for (const Prop prop : kProps) {
        const PropTerms terms = termsOf(prop);
        PropButton(prop)->UpdateState((DataProps::Instance().*terms.owned)(), terms.openLevel, currentLevel,
                                      firstUnwonLevel, isFirstPlay);
    }
}

void GameScreen::ShowPropsInHand() {
    for (const Prop prop : kProps)
        PropButton(prop)->ShowOwned((DataProps::Instance().*termsOf(prop).owned)());
}

void GameScreen::SetToolsBarVisiBle(bool show) {
    for (const Prop prop : kProps)
        PropButton(prop)->SetForbidVisual(!show);
    // Both flags last until the next switch between the bar and the recall button, in either
    // direction.
    isAddedBalls = isDoubleLife = false;
    (show ? mToolBarAnimation : mFallDownBallsButtonAnimation)->restart();
    (show ? mFallDownBallsButtonAnimation : mToolBarAnimation)->playBackwards();
}

bool GameScreen::RefusesProps() {
    return mGameOver || gameOverFloorIndex != kNoRow;
}

void GameScreen::BuyProp(Prop prop) {
    if (RefusesProps())
        return;
    const PropTerms terms = termsOf(prop);
    // The price is captured by value because the callback can outlive this call and its local
    // terms.
    const auto complete = [this, prop, price = terms.price] {
        // The row that was still moving at the tap may have reached the dead line since.
        if (RefusesProps())
            return;
        ApplyProp(prop);
        PropButton(prop)->Buy();
        DataUser::Instance().ReduceUserCoins(price);
        UpdateCoinsNum();
        ReportPurchase(prop);
    };
    UIControl::gUIControl->ShowPayConfirm(terms.title, terms.price, guarded(*this, complete));
}

void GameScreen::ExchangeProp(Prop prop) {
    if (RefusesProps())
        return;
    ApplyProp(prop);
    UIPropManage& button = *PropButton(prop);
    // What the decrease function returns goes straight to the button; isForFree tells it whether
    // this use was free.
    button.Exchange((DataProps::Instance().*termsOf(prop).decrease)(button.isForFree));
}

void GameScreen::HintAtLock(Prop prop) {
    if (!RefusesProps())
        PropButton(prop)->ForbidTip();
}

void GameScreen::ApplyProp(Prop prop) {
    switch (prop) {
    case Prop::CutValue:
        GetBoard().BricksCutValue();
        break;
    case Prop::CutRow:
        GetBoard().BricksCutRow();
        break;
    case Prop::AddBalls:
        isAddedBalls = true;
        GetShooter().UpdateState(Shooter::kExtraBalls);
        break;
    case Prop::DoubleLife:
        isDoubleLife = true;
        GetShooter().mDoubleLife->setActive(true);
        break;
    }
}

} // namespace tavorin
