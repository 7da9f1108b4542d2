// The screen on which a level is played: its score and stars, and its ways to a win or a loss.
#pragma once

#include "gameplay/board/UIBoardLevel.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/launcher/Shooter.h"

namespace tavorin {

class UIGameLevel final : public GameScreen {
public:
    Board& GetBoard() const override { return *mBoard; }
    Shooter& GetShooter() const override { return *mShooter; }

    /// Starts the scene controller's current level.
    void BeforeShow() override { startNewGame(); }

    bool GetBoardFinishGame() const { return mBoard->mFinishedGame; }
    /// For the score shown. The stars that are saved are the board's.
    int GetLevelStar() const;

    // What the board and the bricks report.

    /// With runProgress the score counts up, without it the score is set at once.
    void UpdateState(int currentScore, const std::string& remainRow, bool runProgress);
    void ShowStartLevelChallenge(int levelId);
    void OnBrickBroken(Vec2 position) override;
    /// Hurries the rest of the volley once the level is cleared.
    void CheckGameWin();
    void ShowGameWin();

    void GameContinue() override;
    void GameRetry() override;
    void GameGiveUp() override;
    void GameBackHome() { GameGiveUp(); }
    void UpdateCoinsNum() override;
    void HowToplay();

    Ref<UIBoardLevel> mBoard;
    Ref<UIShooterLevel> mShooter;
    Ref<TweenAnimation> mStartLevelChallengeAnim;
    Ref<Text> mStartLevelChallengeText;
    Ref<Text> mRemainRow;
    Ref<Text> mStage;
    Ref<Node> mStarProgressImage;
    Ref<Node> mStarProgressBar;
    std::vector<Ref<Node>> mStars;

    /// The level had not been won before this game.
    bool isFirstPlayThisLevel = false;

private:
    void startNewGame();
    void PreSetDataState();
    void UpdatePropStates() override;
    bool RefusesProps() override;
    void ReportPurchase(Prop prop) override;
    void GameOver(int overFloorIndex) override;
    void GameWin();

    void RunFirstStar();
    Routine RunStarProgress(int toScore);
    void ShowScore();

    /// The highest count of stars whose sound has played in this game.
    int mStarSound = 0;
    float mStarProgressBgLength = 0;
    RoutineHandle mStarProgressCoroutine;
};

void buildGameLevel(UIGameLevel& screen);

} // namespace tavorin
