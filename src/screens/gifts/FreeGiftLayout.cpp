#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "screens/gifts/FreeGift.h"

namespace tavorin {

void buildFreeGift(FreeGift& gift, UIButton& key, Text& caption) {
    key.onClick = handler(gift, &FreeGift::ShowFreeGift);
    gift.mTimeText = caption;
    gift.mLock = theme::cover(key.node());

    Node& lit = theme::panel(theme::faceOf(key), theme::kGold, theme::kButtonCorner, at::fill()).node();
    Node& box = theme::icon(lit, "gift", at::size(54, 54), theme::kField).node();
    auto& hop = theme::animate(lit, 1.6F,
                               {{box, Property::Y, 0, 11, Ease::OutQuad, 0, 0.12F},
                                {box, Property::Y, 11, 0, Ease::OutBounce, 0.12F, 0.45F}});
    hop.passes = TweenAnimation::kForever;
    lit.setActive(false);
    gift.mUnlockAnim = hop;
}

} // namespace tavorin
