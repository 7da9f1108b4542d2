/*
 * Runs the won-level dialog as a set of routines that play side by side over values fixed when it
 * opens. BeforeShow clears what the last win left and works out the milestone; on a first clear it
 * also stores the gift and starts the bar. AfterShow then starts the stars, the score roll and the
 * timer that unlocks Next. The milestone kept in mMilestone links these steps: the bar's reveal
 * and the video offer both read their gift from it.
 */
#include "screens/results/UILevelWin.h"

#include "core/stores/DataProgressLevel.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/sound/Speaker.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/rating/RateController.h"
#include "platform/Host.h"
#include "screens/levels/UILevel.h"
#include "screens/results/PacedInterstitial.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr double kReadyDelay = 1.5;
constexpr double kBarDelay = 0.4;
constexpr float kBarGrowthPerStep = 0.5F;
constexpr int kStepsBetweenStars = 10;
/// A star sounds as it lands, this long before its animation ends.
constexpr float kStarSoundLead = 0.3F;
constexpr float kScoreUpdates = 50;
constexpr double kScoreInterval = 0.02;

UIControl& control() {
    return *UIControl::gUIControl;
}

UIGameLevel& game() {
    return *control().uiGameLevel;
}

// A place below zero gives an empty bar instead of a negative width.
float barWidthAt(int place) {
    return static_cast<float>(std::max(place, 0)) * (UILevelWin::kBarLength / Milestone::kFullMark);
}

// The gift's type is the index of its picture, so the pictures must be in type order. A type
// beyond the list hides them all.
void showGift(const MilestoneGift& gift, Text& amount, const std::vector<Ref<Node>>& pictures) {
    amount.setText(fmt::format("X{}", gift.amount()));
    for (int type = 0; const Ref<Node>& picture : pictures)
        picture->setActive(type++ == gift.type);
}

} // namespace

void UILevelWin::BeforeShow() {
    mLevelIdText->setText(fmt::format("Stage  {}  Completed", control().LevelNumber()));
    mLevelScoreText->setNumber(0);
    // PlayStarsAnimation switches on just the stars earned, so those of an earlier win must be
    // hidden first.
    for (const Ref<TweenAnimation>& star : mStarAnimations)
        star->setActive(false);
    afterCloseCallback += handler(game(), &UIGameLevel::UpdateCoinsNum);
    ShowProcess();
}

// A gift is stored at once, so that it is safe however the dialog ends. The bar only reveals it.
void UILevelWin::ShowProcess() {
    // On a first clear the bar starts one place back: reaching place 4 draws it at 3 and then
    // moves it to 4. On a replay both places are equal, and the method returns before any gift or
    // movement.
    const bool firstClear = game().isFirstPlayThisLevel;
    const int completed = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0);
    mMilestone = Milestone::at(completed, firstClear);
    const int place = mMilestone.relativeFinishLevel;
    const int placeBefore = firstClear ? place - 1 : place;

    showGift(mMilestone.half, *mHalfRewardText, mHalfRewardGameObject);
    showGift(mMilestone.full, *mFullRewardText, mFullRewardGameObject);
    if (mMilestone.half.isSkin())
        mOpenSkinImgs->sprite = control().mSkins.at(mMilestone.half.value);
    // Compares the place before this win, so a half gift reached just now stays unmarked until
    // RevealGift marks it.
    mHalfReward->setActive(placeBefore >= Milestone::kHalfMark);
    mFullReward->setActive(false);
    mLockWatch->setActive(false);
    mProcess->setWidth(barWidthAt(placeBefore));

    if (!firstClear)
        return;
    if (const auto gift = mMilestone.giftHere())
        gift->grantOnReaching(completed);
    run(DoRunProcess(barWidthAt(placeBefore), barWidthAt(place), place));
}

// Grows the bar by half a unit per fixed step, so a way of 45 units takes 90 steps. The last step
// may pass the target by less than half a unit. The gift is revealed only after the bar has
// stopped.
Routine UILevelWin::DoRunProcess(float formProcess, float toProcess, int finishLevel) {
    co_await seconds(kBarDelay);
    while (formProcess < toProcess) {
        formProcess += kBarGrowthPerStep;
        mProcess->setWidth(formProcess);
        co_await fixedStep();
    }
    RevealGift(finishLevel);
}

// A skin opens its own tip and gets no video offer, as WatchVideo would not grant it twice. Other
// gifts bring in the offer.
void UILevelWin::RevealGift(int finishLevel) {
    const auto gift = mMilestone.giftHere();
    if (!gift)
        return;
    const bool full = finishLevel == Milestone::kFullMark;
    (full ? mFullReward : mHalfReward)->setActive(true);
    (full ? mFullRewardParticle : mHalfRewardParticle)->play();
    if (gift->isSkin())
        control().ShowTipNewSkin(gift->value);
    else
        mWatchAd->restart();
}

void UILevelWin::AfterShow() {
    const int score = game().mBoard->GetLevelScore();
    // Next ignores taps until this delay has passed.
    run(DoWaitFor(kReadyDelay, [this] { mDialogButtonClickReady = true; }));
    mFireParticle->play();
    run(PlayStarsAnimation());
    run(RunScoreProgress(score));
    if (ZQ::RateController::Instance().IsShowRate())
        control().ShowRate();
    uiGiftIcon->ShowAdIcon();
    ZQ::AnalyticsManager::Instance().OnEvent("GameWinScore", static_cast<float>(score));
    ZQ::AnalyticsManager::Instance().OnEvent("GameWinStar",
                                             static_cast<float>(game().mBoard->GetLevelStar()));
}

// A star for each whole third of the target. Unlike the stars that are saved, that may be none.
Routine UILevelWin::PlayStarsAnimation() {
    co_await nextFrame();
    // The target counts as at least 1, which avoids a division by zero. With a target of 300, a
    // score of 250 gives 2.5, so two stars play.
    const float thirds = static_cast<float>(game().mBoard->GetLevelScore()) /
                         static_cast<float>(std::max(control().mGameLevelTargetScore, 1)) * kMostStars;
    for (std::size_t index = 0; index < mStarAnimations.size() && static_cast<float>(index + 1) <= thirds;
         ++index) {
        const Ref<TweenAnimation> star = mStarAnimations[index];
        star->setActive(true);
        PlayAnimation(star, nullptr);
        run(DoWaitFor(star->duration() - kStarSoundLead, [] { Speaker::Instance().PlayGetStar(); }));
        for (int step = 0; step < kStepsBetweenStars; ++step)
            co_await fixedStep();
    }
}

// Without an animation the wait is zero, and the callback is still scheduled.
void UILevelWin::PlayAnimation(const Ref<TweenAnimation>& anim, Callback afterPlay) {
    if (anim)
        anim->restart();
    run(DoWaitFor(anim ? anim->duration() : 0, std::move(afterPlay)));
}

// Rolls the score up in at most about fifty updates, near one second in all. A score of 120 gives
// a step of 3 and 40 updates; 1030 gives a step of 21, with a last step of 1, since the step is
// cut to what remains. A score of 0 skips the loop but still brings in the Next button.
Routine UILevelWin::RunScoreProgress(int toScore) {
    co_await nextFrame();
    const auto step = static_cast<int>(std::ceil(static_cast<float>(toScore) / kScoreUpdates));
    for (int shown = 0; shown < toScore;) {
        shown += std::min(step, toScore - shown);
        mLevelScoreText->setNumber(shown);
        co_await seconds(kScoreInterval);
    }
    requestPacedInterstitial();
    mBtnNextAnimation->restart();
}

void UILevelWin::WatchVideo() {
    if (!host().device.isAndroid())
        return;
    // The reward may come after the dialog has gone, so the handler carries all that it needs.
    control().ShowVideoToPay([lock = mLockWatch, gift = mMilestone.giftHere()] {
        if (lock)
            lock->setActive(true);
        // Coins and props are granted a second time here, on top of the grant made in ShowProcess.
        if (gift && !gift->isSkin())
            gift->grant();
        control().UpdateCionsCount();
    });
}

void UILevelWin::Next() {
    // Taking the flag also clears it, so a double tap cannot start the jump twice.
    if (!std::exchange(mDialogButtonClickReady, false))
        return;
    game().mFinishedGame = true;
    // Set before JumpTo, so that the game is given up once the jump is made.
    afterJumpToCallback = handler(game(), &UIGameLevel::GameGiveUp);
    if (control().CanNextLevel())
        control().uiLevel->SetTipToGameState();
    JumpTo(*control().uiLevel);
}

} // namespace tavorin
