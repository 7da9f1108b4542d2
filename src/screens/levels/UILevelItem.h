// One cell of the level grid: the level's number, state and stars, and the arrow to the next level.
#pragma once

#include "core/levels/DataLevel.h"
#include "core/stores/DataGameLevel.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <array>

namespace tavorin {

class Text;
class TweenAnimation;

class UILevelItem final : public Component {
public:
    struct NumberLook {
        Color color;
        float y = 0;
    };

    static UILevelItem& Create(Node& parent);

    void UpdateData(const DataGameLevel& progress, const DataLevel& level);
    void OnClick();

    /// Pops the earned stars in one by one. Hiding the cell ends this without the callback.
    void ShowStarsAnimation(Callback finishcallback);
    void StopStarsAnimation() { mStarsAnimation.stop(); }
    bool IsShowingStars() const { return mStarsAnimation.running(); }

    Ref<Text> mIdText;
    /// By level state.
    std::array<NumberLook, 3> mNumberLooks;
    Ref<Node> mDownArrow, mLeftArrow, mRightArrow;
    Ref<Node> mOpen, mComplete, mLock;
    Ref<Node> mOpen_Color, mComplete_Color, mLock_Color;
    std::vector<Ref<TweenAnimation>> mStars;

private:
    int EarnedStars() const;
    void ShowAnim(int currentIndex, Callback finishcallback);
    Routine DoShowAnim(Ref<TweenAnimation> star, float duration, int nextIndex, Callback finishcallback);

    int mId = 0;
    DataLevel mDataLevel;
    DataGameLevel mDataLevelAchievement;
    RoutineHandle mStarsAnimation;
};

void buildLevelItem(UILevelItem& item);

} // namespace tavorin
