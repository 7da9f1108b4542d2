// The screen on which a game is played, as both modes have it: pausing, the tool bar, the props and the
// way to a game over and back.
#pragma once

#include "core/views/UIDialog.h"
#include "gameplay/game/Props.h"

namespace tavorin {

class Board;
class Shooter;
class Text;
class UIPropManage;

class GameScreen : public UIDialog {
public:
    static constexpr int kNoRow = -1;

    virtual Board& GetBoard() const = 0;
    virtual Shooter& GetShooter() const = 0;

    void AfterShow() override;
    void SignInFloatSonDialog(ZQView& floatson) override;
    void SignOutFloatSonDialog(ZQView& floatson) override;

    /// A pop-up is open over the screen.
    bool GetPauseState() const { return !floatSonDialog.empty(); }
    bool GetBoardMoving() const;

    // What the pieces, the dead line and the launcher report.

    /// By a ball, a laser or a chain. The position is in world space.
    virtual void OnBrickBroken(Vec2 position) = 0;
    void ShowGameOver(int overFloorIndex);
    void CloseDragGuide() { mDragGuide0->setActive(false); }
    /// Swaps the props for the recall button and back. Either way, props in force end.
    void SetToolsBarVisiBle(bool show);

    // What the dialogs ask for.

    virtual void GameContinue() = 0;
    virtual void GameRetry() = 0;
    /// Tears the game down. Nothing that it had under way acts afterwards.
    virtual void GameGiveUp();
    virtual void UpdateCoinsNum() = 0;

    // Buttons.

    void PauseGame();
    void ShowToolsGuide();
    void AddStars();
    void FallDownBalls();

    // The prop buttons, a handler for each face (GameScreenProps.cpp).

    void BricksCutValueBuy() { BuyProp(Prop::CutValue); }
    void BricksCutValueExchange() { ExchangeProp(Prop::CutValue); }
    void BricksCutValueForbidOpen() { HintAtLock(Prop::CutValue); }
    void BricksCutRowBuy() { BuyProp(Prop::CutRow); }
    void BricksCutRowExchange() { ExchangeProp(Prop::CutRow); }
    void BricksCutRowForbidOpen() { HintAtLock(Prop::CutRow); }
    void AddBallsBuy() { BuyProp(Prop::AddBalls); }
    void AddBallsExchange() { ExchangeProp(Prop::AddBalls); }
    void AddballsForbidOpen() { HintAtLock(Prop::AddBalls); }
    void DoubleLifeBuy() { BuyProp(Prop::DoubleLife); }
    void DoubleLifeExchange() { ExchangeProp(Prop::DoubleLife); }
    void DoubleLifeForbidOpen() { HintAtLock(Prop::DoubleLife); }
    Ref<UIPropManage>& PropButton(Prop prop);
    /// The props in hand as the store holds them.
    void ShowPropsInHand();

    Ref<Node> mDragGuide0;
    Ref<Text> mScore;
    Ref<Text> mCoin;
    Ref<UIPropManage> mBricksCutValueProp;
    Ref<UIPropManage> mBricksCutRowProp;
    Ref<UIPropManage> mBricksAddBallsProp;
    Ref<UIPropManage> mBricksDoubleLifeProp;
    Ref<TweenAnimation> mFallDownBallsButtonAnimation;
    Ref<TweenAnimation> mToolBarAnimation;
    /// Effects that belong to the field go under this node.
    Ref<Node> mPropParent;

    /// The balls of the next volley.
    int mCurrentBallsNum = 0;
    /// As shown.
    int mCurrentScore = 0;
    /// The row that reached the dead line, from when its dialog opens.
    int gameOverFloorIndex = kNoRow;
    /// From the moment the dead line is reached until a continue.
    bool mGameOver = false;
    /// Set by a dialog that leaves or restarts the game.
    bool mFinishedGame = false;
    /// Props in force for the next volley.
    bool isAddedBalls = false;
    bool isDoubleLife = false;

protected:
    /// Between the end of play and its dialog.
    static constexpr double kEndingDelay = 0.5;

    void onUpdate() override;

    /// Clears what an earlier game left and brings up the tool bar.
    void BeginGame();
    /// Calls back after a while, unless the game has been left by then.
    void RunLater(double delay, Callback callback);
    void ShowBanner(TweenAnimation& banner);
    /// Clears the way after a game over, if there was one.
    void Revive();
    void ShowPropFaces(int currentLevel, int firstUnwonLevel, bool isFirstPlay);

    virtual void UpdatePropStates() = 0;
    virtual void GameOver(int overFloorIndex) = 0;
    virtual bool RefusesProps();
    virtual void ReportPurchase(Prop /*prop*/) {}

private:
    void BuyProp(Prop prop);
    void ExchangeProp(Prop prop);
    void HintAtLock(Prop prop);
    void ApplyProp(Prop prop);

    std::vector<RoutineHandle> mWaits;
    Ref<TweenAnimation> mBanner;
    RoutineHandle mBannerWait;
};

} // namespace tavorin
