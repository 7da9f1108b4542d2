/*
 * Runs the endless game on top of GameScreen, with DataUser holding the run between visits. A
 * start either resumes the stored run or begins a new one at the checkpoint. The board then
 * reports floors and cleared fields, which become the score, the best score and banners. Leaving
 * either saves the run through the board or clears it.
 */
#include "gameplay/game/UIGameEndless.h"

#include "core/stores/DataStatistics.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/sound/Speaker.h"
#include "kit/analytics/AnalyticsManager.h"

namespace tavorin {
namespace {

/// A level number past the opening of every prop, so that all are open and none is free.
constexpr int kAllPropsOpen = 100;

// Floors are counted from 0 in the code and from 1 in the reports, so index 0 is sent as "1".
void reportFloor(const char* event, int floorIndex) {
    ZQ::AnalyticsManager::Instance().OnEvent(event, std::to_string(floorIndex + 1));
}

} // namespace

void UIGameEndless::BeforeShow() {
    ResetDataState();
    startNewGame();
    ShowDragGuide();
}

void UIGameEndless::ResetDataState() {
    mScore->setText("");
    mBestScore->setText("Best Score");
}

void UIGameEndless::startNewGame() {
    DataUser& user = DataUser::Instance();
    const EndlessModeData& saved = user.GetEndessModeData();
    // Must be read before UpdateState(0), which already hands the store a score of 1 for this
    // game.
    mLastBestScore = saved.endlessModeBestScore;
    BeginGame();
    UpdateState(0);

    if (saved.endlessModePlayIsEmpty) {
        // Copied first, since the stored checkpoint is set back to 1 below: a checkpoint serves
        // one start. It is also the number of balls, so checkpoint 30 starts with 30 balls.
        const int checkpoint = saved.endlessModeCheckPoint;
        user.SetEndlessModeBallNum(checkpoint);
        mCurrentBallsNum = checkpoint;
        mBoard->StartCheckPointNewGame(checkpoint);
        user.SetEndlessModeCheckPoint(1);
    } else {
        mCurrentBallsNum = saved.endlessModeBallNum;
        mBoard->StartNewGame(saved.endlessModeBrickTypeList, saved.endlessModeBrickValueList);
    }
    mShooter->StarNewGame();
    DataStatistics::Instance().StartBattle();
}

void UIGameEndless::UpdatePropStates() {
    ShowPropFaces(kAllPropsOpen, kAllPropsOpen, false);
}

void UIGameEndless::UpdateState(int currentFloor) {
    DataUser& user = DataUser::Instance();
    // The score is the floor counted from 1, so a new game shows 1.
    mCurrentScore = currentFloor + 1;
    user.SetEndlessModeBestScore(mCurrentScore);
    mScore->setNumber(mCurrentScore);
    ShowBestScore();
    UpdateCoinsNum();
}

void UIGameEndless::ShowBestScore() {
    mBestScore->setText("Best Score: " +
                        std::to_string(DataUser::Instance().GetEndessModeData().endlessModeBestScore));
}

void UIGameEndless::UpdateCoinsNum() {
    mCoin->setText("<color=#38FF7BFF>+</color> " + std::to_string(DataUser::Instance().GetUserData().coins));
}

void UIGameEndless::ShowStartCheckpoint(int checkpoint) {
    // Checkpoint 1 is the plain start, so the line under the banner's title stays blank.
    mStartCheckpointText->setText(checkpoint == 1 ? ""
                                                  : "Level " + std::to_string(checkpoint) + " Checkpoint");
    ShowBanner(*mStartCheckpointAnim);
}

void UIGameEndless::ShowCheckpoint(bool speedUp) {
    if (!mBoard->ShowCheckpoint())
        return;
    Speaker::Instance().PlayNewCheckpoint();
    ShowBanner(*mCheckpointAnim);
    if (speedUp)
        mShooter->ShowSpeedUp();
}

void UIGameEndless::GameOver(int overFloorIndex) {
    UIControl::gUIControl->ShowContinue();
    DataUser::Instance().ClearEndlessModeData();
    reportFloor("EndlessModeGameOver", overFloorIndex);
}

void UIGameEndless::GameContinue() {
    // Copied before Revive(), so that the report names the floor where the game ended whatever
    // happens to the field.
    const int overFloorIndex = gameOverFloorIndex;
    Revive();
    reportFloor("EndlessModeGameContinue", overFloorIndex);
}

void UIGameEndless::GameRetry() {
    const int overFloorIndex = gameOverFloorIndex;
    // Clears the stored run before startNewGame() reads the store again, so the retry does not
    // pick up the old run.
    GameBackHome(false);
    startNewGame();
    reportFloor("EndlessModeGameRetry", overFloorIndex);
}

void UIGameEndless::GameBackHome(bool saveProgress) {
    saveProgress ? mBoard->SaveProgress() : DataUser::Instance().ClearEndlessModeData();
    GameGiveUp();
}

void UIGameEndless::GameGiveUp() {
    GameScreen::GameGiveUp();
    ResetDataState();
}

} // namespace tavorin
