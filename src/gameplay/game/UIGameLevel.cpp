/*
 * Plays one level, from reading its grids to saving its result. The scene controller holds the
 * level's data; startNewGame() checks it before the board and the shooter begin. The board reports
 * scores through UpdateState(), which sets the display at once or lets a coroutine count it up, so
 * the score shown can lag behind the board's. Broken bricks lead to the win check, and both
 * endings go back through the controller.
 */
#include "gameplay/game/UIGameLevel.h"

#include "core/levels/DataCsvReader.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataStatistics.h"
#include "core/stores/DataUser.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "gameplay/board/LevelRules.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/sound/Speaker.h"
#include "kit/ads/AdSdk.h"
#include "kit/analytics/AnalyticsManager.h"

namespace tavorin {
namespace {

// Compared with the level's id, not its displayed number: ids below 3 show the guide.
constexpr int kLevelsWithDragGuide = 3;
constexpr double kFirstStarDelay = 1;
constexpr int kCountUpSteps = 50;
constexpr double kCountUpInterval = 0.02;
// The layout places the star sockets with the same 0.98, so a full bar ends at the last star.
// Change the two together.
constexpr float kFullBarShare = 0.98F;

UIControl& control() {
    return *UIControl::gUIControl;
}

std::string levelNumberText() {
    return std::to_string(control().LevelNumber());
}

struct LevelGrids {
    IntGrid types;
    IntGrid values;
    TextGrid colors;
};

/// Logs why, when the current level cannot be read.
std::optional<LevelGrids> readCurrentLevel() {
    const DataCsvReader& reader = DataCsvReader::Instance();
    try {
        LevelGrids grids{reader.SplitStrAndChangeToListInt(control().mGameLevelBrickType),
                         reader.SplitStrAndChangeToListInt(control().mGameLevelBrickValue),
                         reader.SplitStrAndChangeToListString(control().mGameLevelColorHex)};
        // Thrown inside the try on purpose: an empty grid or a ball count outside 1 to
        // kMostLevelBalls ends in the same log line and empty result as unreadable text.
        if (grids.types.empty())
            throw FormatError("it has no rows");
        if (const int balls = control().mGameLevelBallCount; balls < 1 || balls > kMostLevelBalls)
            throw FormatError("it has " + std::to_string(balls) + " balls");
        return grids;
    } catch (const FormatError& error) {
        Log::error("cannot start level " + levelNumberText() + ": " + error.what());
        return std::nullopt;
    }
}

} // namespace

void UIGameLevel::startNewGame() {
    const DataGameLevel& progress = DataProgressLevel::Instance().GetDataGameLevel(control().mGameLevelId);
    isFirstPlayThisLevel = progress.level_state < Define::isFinish;
    PreSetDataState();
    // Read before BeginGame(), so a level that cannot be read returns to the level selection
    // without a game having begun.
    auto grids = readCurrentLevel();
    if (!grids) {
        control().ReturnToLevelSelect();
        return;
    }

    BeginGame();
    mDragGuide0->setActive(control().mGameLevelId < kLevelsWithDragGuide);
    mCurrentBallsNum = control().mGameLevelBallCount;
    mBoard->StartLevelNewGame(std::move(grids->types), std::move(grids->values), std::move(grids->colors));
    mShooter->StarNewGame();
    ZQ::AnalyticsManager::Instance().StartLevel(levelNumberText());
    DataStatistics::Instance().StartBattle();
}

void UIGameLevel::PreSetDataState() {
    // A count-up left from the previous game would otherwise go on writing its score over the zero
    // set here.
    mStarProgressCoroutine.stop();
    mCurrentScore = 0;
    mScore->setNumber(0);
    mStage->setText("Stage " + levelNumberText());
    mStarProgressImage->setWidth(0);
    for (const Ref<Node>& star : mStars)
        star->setActive(false);
    // The full width of the bar, from which ShowScore() works out the fill.
    mStarProgressBgLength = mStarProgressBar->size().x;
    mStarSound = 0;
}

void UIGameLevel::UpdatePropStates() {
    const int firstUnwonLevel = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0) + 1;
    ShowPropFaces(control().LevelNumber(), firstUnwonLevel, isFirstPlayThisLevel);
}

// A cleared board refuses props too. BuyProp() asks again after payment is confirmed, so a level
// cleared in the meantime costs no coins.
bool UIGameLevel::RefusesProps() {
    return GameScreen::RefusesProps() || mBoard->CheckFinishGame();
}

void UIGameLevel::ReportPurchase(Prop prop) {
    ZQ::AnalyticsManager::Instance().OnEvent(termsOf(prop).purchaseEvent, levelNumberText());
}

void UIGameLevel::UpdateCoinsNum() {
    mCoin->setNumber(DataUser::Instance().GetUserData().coins);
}

void UIGameLevel::HowToplay() {
    control().ShowGuide();
}

void UIGameLevel::ShowStartLevelChallenge(int levelId) {
    mStartLevelChallengeText->setText("Stage " + std::to_string(levelId) + "Challenge");
    ShowBanner(*mStartLevelChallengeAnim);
}

void UIGameLevel::UpdateState(int currentScore, const std::string& remainRow, bool runProgress) {
    if (mFinishedGame)
        return;
    mRemainRow->setText(remainRow);
    if (runProgress) {
        // One count-up runs at a time. The new one goes on from the score now shown, so the
        // display doesn't jump when reports come quickly.
        mStarProgressCoroutine.stop();
        mStarProgressCoroutine = run(RunStarProgress(currentScore));
        return;
    }
    mCurrentScore = currentScore;
    mScore->setNumber(mCurrentScore);
    // A score of 0 set at once marks the start of a game, where the first star is lit after a
    // delay.
    currentScore == 0 ? RunFirstStar() : ShowScore();
}

void UIGameLevel::RunFirstStar() {
    RunLater(kFirstStarDelay, [this] {
        mStars.front()->setActive(true);
        Speaker::Instance().PlayGetStar();
    });
}

Routine UIGameLevel::RunStarProgress(int toScore) {
    co_await nextFrame();
    // Rounded up, so that a gain of 1 or more gives a step of at least 1 and the count ends within
    // 50 steps, about a second. A gain of 120 gives 169 / 50 = 3, hence 40 steps; a gain of 30
    // gives steps of 1.
    const int step = (toScore - mCurrentScore + kCountUpSteps - 1) / kCountUpSteps;
    while (mCurrentScore < toScore) {
        // The last step is cut to land on the score: a gain of 130 takes 43 steps of 3 and one of
        // 1.
        mCurrentScore = std::min(mCurrentScore + step, toScore);
        ShowScore();
        // The first star has its sound in RunFirstStar(). mStarSound keeps later ticks from
        // repeating the sound for a count already reached.
        if (const int stars = GetLevelStar(); stars > 1 && stars > mStarSound) {
            mStarSound = stars;
            Speaker::Instance().PlayGetStar();
        }
        co_await seconds(kCountUpInterval);
    }
}

void UIGameLevel::ShowScore() {
    mScore->setNumber(mCurrentScore);
    // At least 1, so a target of 0 cannot divide by zero. With a target of 2000, a score of 500
    // fills a quarter of the bar's 98%; scores past the target stay at full.
    const auto target = static_cast<float>(std::max(control().mGameLevelTargetScore, 1));
    const float share = std::min(static_cast<float>(mCurrentScore) / target, 1.0F);
    mStarProgressImage->setWidth(mStarProgressBgLength * share * kFullBarShare);
    // Stars are only lit here; PreSetDataState() puts them out.
    for (int star = 0; star < GetLevelStar(); ++star)
        mStars.at(star)->setActive(true);
}

int UIGameLevel::GetLevelStar() const {
    return shownStars(mCurrentScore, control().mGameLevelTargetScore);
}

void UIGameLevel::OnBrickBroken(Vec2 position) {
    CheckGameWin();
    control().ShowFlyText(position, std::to_string(mBoard->GetCurrentBreakBrickScore()));
}

void UIGameLevel::CheckGameWin() {
    if (mBoard->CheckFinishGame())
        mShooter->ShowSpeedUp();
}

void UIGameLevel::ShowGameWin() {
    RunLater(kEndingDelay, [this] { GameWin(); });
}

void UIGameLevel::GameWin() {
    // Saves the board's stars and score, since the count on the screen may still be running.
    DataProgressLevel::Instance().CompleteGameLevel(control().mGameLevelId, mBoard->GetLevelStar(),
                                                    mBoard->GetLevelScore());
    control().ShowLevelWin();
    ZQ::AnalyticsManager::Instance().FinishLevel(levelNumberText());
}

void UIGameLevel::GameOver(int /*overFloorIndex*/) {
    // Going on is offered only while a video ad is ready; otherwise the level is lost at once.
    ZQ::AdSdk::Instance().IsVideoReady() ? control().ShowContinue() : control().ShowLevelLose();
    ZQ::AnalyticsManager::Instance().FailLevel(levelNumberText());
}

void UIGameLevel::GameContinue() {
    Revive();
    ZQ::AnalyticsManager::Instance().OnEvent("LevelModeGameContinue", levelNumberText());
}

void UIGameLevel::GameRetry() {
    // Ends the old game, its count-up included, before the same level is read and started afresh.
    GameGiveUp();
    startNewGame();
    ZQ::AnalyticsManager::Instance().OnEvent("LevelModeGameRetry", levelNumberText());
}

void UIGameLevel::GameGiveUp() {
    GameScreen::GameGiveUp();
    mStarProgressCoroutine.stop();
}

} // namespace tavorin
