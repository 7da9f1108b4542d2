// Celebrates a won level: the score rolls up, the stars appear, and the milestone bar moves towards its
// gifts.
#pragma once

#include "core/views/UIFloatDialog.h"
#include "kit/promotion/UIGiftIcon.h"
#include "screens/results/Milestone.h"

namespace tavorin {

class Image;
class ParticleSystem;
class Text;

class UILevelWin final : public UIFloatDialog {
public:
    /// The milestone bar's width at the end of a block.
    static constexpr float kBarLength = 450;

    void BeforeShow() override;
    void AfterShow() override;

    /// Offers the gift just reached a second time.
    void WatchVideo();
    void Next();

    Ref<Text> mLevelIdText;
    Ref<Text> mLevelScoreText;
    std::vector<Ref<TweenAnimation>> mStarAnimations;
    Ref<ParticleSystem> mFireParticle;
    /// Covers the video offer once it has been used.
    Ref<Node> mLockWatch;
    Ref<Node> mProcess;
    /// Each brings its button in.
    Ref<TweenAnimation> mWatchAd;
    Ref<TweenAnimation> mBtnNextAnimation;
    /// Mark a gift as received.
    Ref<Node> mHalfReward, mFullReward;
    Ref<Text> mHalfRewardText, mFullRewardText;
    Ref<ParticleSystem> mHalfRewardParticle, mFullRewardParticle;
    /// The gifts' pictures, by type.
    std::vector<Ref<Node>> mHalfRewardGameObject, mFullRewardGameObject;
    Ref<Image> mOpenSkinImgs;
    Ref<ZQ::UIGiftIcon> uiGiftIcon;

private:
    void onUpdate() override {}

    void ShowProcess();
    Routine DoRunProcess(float formProcess, float toProcess, int finishLevel);
    void RevealGift(int finishLevel);
    Routine PlayStarsAnimation();
    Routine RunScoreProgress(int toScore);
    void PlayAnimation(const Ref<TweenAnimation>& anim, Callback afterPlay);

    Milestone mMilestone;
    bool mDialogButtonClickReady = false;
};

void buildLevelWin(UILevelWin& dialog);

} // namespace tavorin
