// The screen on which the endless game is played. Its score is the floor reached.
#pragma once

#include "gameplay/board/UIBoardEndless.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/launcher/Shooter.h"

namespace tavorin {

class UIGameEndless final : public GameScreen {
public:
    Board& GetBoard() const override { return *mBoard; }
    Shooter& GetShooter() const override { return *mShooter; }

    /// Resumes the saved run, or else starts one from the checkpoint.
    void BeforeShow() override;
    void ShowDragGuide() { mDragGuide0->setActive(true); }

    // What the board and the bricks report.

    void UpdateState(int currentFloor);
    /// The best score as the store keeps it.
    void ShowBestScore();
    void ShowStartCheckpoint(int checkpoint);
    void ShowResumeChallenge() { ShowBanner(*mResumeChallengeAnim); }
    /// Does nothing unless the field is clear.
    void ShowCheckpoint(bool speedUp);
    void OnBrickBroken(Vec2 /*position*/) override { ShowCheckpoint(true); }

    void GameContinue() override;
    void GameRetry() override;
    void GameGiveUp() override;
    void GameBackHome(bool saveProgress);
    void UpdateCoinsNum() override;

    Ref<UIBoardEndless> mBoard;
    Ref<UIShooterEndless> mShooter;
    Ref<TweenAnimation> mCheckpointAnim;
    Ref<TweenAnimation> mResumeChallengeAnim;
    Ref<TweenAnimation> mStartCheckpointAnim;
    Ref<Text> mStartCheckpointText;
    Ref<Text> mBestScore;

    /// The best score before this game.
    int mLastBestScore = 0;

private:
    void startNewGame();
    void ResetDataState();
    void UpdatePropStates() override;
    void GameOver(int overFloorIndex) override;
};

void buildGameEndless(UIGameEndless& screen);

} // namespace tavorin
