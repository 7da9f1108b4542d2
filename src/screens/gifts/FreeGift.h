// The free-gift button of level select, which counts down to the next gift.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Text;
class TweenAnimation;
class UIButton;

class FreeGift final : public Behaviour {
public:
    /// Catches up with the clock and counts on from there.
    void StartShowTime();
    void StopShowTime() { mTimeCoroutine.stop(); }
    /// Begins the full wait anew, after a gift was taken.
    void RestartShowTime();
    void ShowFreeGift();

    /// The countdown's clock: whole seconds of local time since its epoch.
    static int ClockNow();

    Ref<Text> mTimeText;
    /// Shows the key locked during the countdown and swallows its taps: nothing else keeps the gift from
    /// being taken early.
    Ref<Node> mLock;
    Ref<TweenAnimation> mUnlockAnim;

private:
    void onApplicationPause(bool paused) override;
    Routine RunCountdown(int left);
    void SetReady(bool ready);

    RoutineHandle mTimeCoroutine;
};

/// Dresses a key of the bottom bar and its caption.
void buildFreeGift(FreeGift& gift, UIButton& key, Text& caption);

} // namespace tavorin
