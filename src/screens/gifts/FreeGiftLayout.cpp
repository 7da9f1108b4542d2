#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "screens/gifts/FreeGift.h"

namespace tavorin {
namespace {

constexpr float kKeyDepth = 7;
constexpr Vec2 kIconSize{48, 48};

/// While the gift counts down, the key lies dim under a lock, as a locked level or prop does, and the cover
/// keeps taps from it.
Node& lockedFace(UIButton& key) {
    Node& cover = theme::cover(key.node());
    theme::panel(cover, theme::kCard.darker(0.3F), theme::kButtonCorner,
                 at::fill(0, kKeyDepth, 0, -kKeyDepth));
    Node& face = theme::panel(cover, theme::kCard, theme::kButtonCorner, at::fill()).node();
    theme::icon(face, "gift", at::size(kIconSize.x, kIconSize.y), theme::kMuted);
    Node& badge = theme::panel(face, theme::kField, theme::kRound, at::topRight(2, 2, {30, 30})).node();
    theme::icon(badge, "lock", at::size(18, 18), theme::kMuted);
    return cover;
}

} // namespace

void buildFreeGift(FreeGift& gift, UIButton& key, Text& caption) {
    key.onClick = handler(gift, &FreeGift::ShowFreeGift);
    gift.mTimeText = caption;
    gift.mLock = lockedFace(key);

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
