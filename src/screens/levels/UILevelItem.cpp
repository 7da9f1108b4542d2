/*
 * Shows one level's progress in a grid cell and opens that level's tip on a tap. UpdateData stores
 * copies of the progress and the level, and both the tap and the star replay read those copies, so
 * it has to come first. The replay is a chain: each star's routine waits for its pop and then
 * starts the next or reports the end.
 */
#include "screens/levels/UILevelItem.h"

#include "core/Define.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "screens/levels/LevelPath.h"

#include <algorithm>

namespace tavorin {

UILevelItem& UILevelItem::Create(Node& parent) {
    return instantiate<UILevelItem>(parent);
}

void UILevelItem::UpdateData(const DataGameLevel& progress, const DataLevel& level) {
    mDataLevelAchievement = progress;
    mDataLevel = level;
    mId = level.level_id;

    const PathStep step = stepAfter(mId);
    mRightArrow->setActive(step == PathStep::Right);
    mDownArrow->setActive(step == PathStep::Down);
    mLeftArrow->setActive(step == PathStep::Left);

    // A stored state outside the range shows as the nearest valid one, which matters because the
    // state also indexes mNumberLooks.
    const int state = std::clamp<int>(progress.level_state, Define::isLock, Define::isFinish);
    const auto showMark = [&](Node& ordinary, Node& colorful, int markedState) {
        ordinary.setActive(state == markedState && level.level_colorful != 1);
        colorful.setActive(state == markedState && level.level_colorful == 1);
    };
    showMark(*mLock, *mLock_Color, Define::isLock);
    showMark(*mOpen, *mOpen_Color, Define::unLock);
    showMark(*mComplete, *mComplete_Color, Define::isFinish);

    mIdText->setNumber(mId + 1);
    mIdText->color = mNumberLooks[state].color;
    mIdText->node().setY(mNumberLooks[state].y);

    for (int star = 0; star < kMostStars; ++star) {
        mStars[star]->finish();
        mStars[star]->setActive(state == Define::isFinish && star < EarnedStars());
    }
}

void UILevelItem::OnClick() {
    UIControl& control = *UIControl::gUIControl;
    control.SetCurrentGameLevel(mDataLevel);
    control.ShowTipGameLevelManual(mId, mDataLevelAchievement.level_star, mDataLevel.brick_type,
                                   mDataLevel.level_colorful, mDataLevel.brick_colorhex);
}

// Capped because the result bounds indexes into mStars.
int UILevelItem::EarnedStars() const {
    return std::min(mDataLevelAchievement.level_star, kMostStars);
}

void UILevelItem::ShowStarsAnimation(Callback finishcallback) {
    for (const Ref<TweenAnimation>& star : mStars)
        star->setActive(false);
    ShowAnim(0, std::move(finishcallback));
}

// With no stars earned it returns at once and the callback is not called.
void UILevelItem::ShowAnim(int currentIndex, Callback finishcallback) {
    if (currentIndex >= EarnedStars())
        return;
    const Ref<TweenAnimation>& star = mStars[currentIndex];
    mStarsAnimation = run(DoShowAnim(star, star->duration(), currentIndex + 1, std::move(finishcallback)));
}

// Arguments are taken by value since the routine outlives the call that starts it. With two stars
// earned, star 0 plays and nextIndex 1 starts star 1, then nextIndex 2 ends the chain with the
// callback.
Routine UILevelItem::DoShowAnim(Ref<TweenAnimation> star, float duration, int nextIndex,
                                Callback finishcallback) {
    co_await nextFrame();
    star->setActive(true);
    star->restart();
    co_await seconds(duration);
    if (nextIndex < EarnedStars())
        ShowAnim(nextIndex, finishcallback);
    else
        finishcallback();
}

} // namespace tavorin
