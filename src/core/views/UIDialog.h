// The base of the game's screens: a view that opens and closes with the animations of its template.
#pragma once

#include "core/views/ZQView.h"

namespace tavorin {

class TweenAnimation;

class UIDialog : public ZQ::ZQView {
public:
    void Show(bool playAnim) override;
    void Close(bool playAnim) override;
    void CloseToJump(bool playAnim) override;

    /// Played one after another when opening, and backwards from the last when closing. Slots may be empty.
    std::vector<Ref<TweenAnimation>> anims;

private:
    Routine PlayShowAnimation(bool playAnim);
    Routine PlayCloseAnimation(bool playAnim, bool toJump);

    RoutineHandle mShowing;
    RoutineHandle mHiding;
};

} // namespace tavorin
