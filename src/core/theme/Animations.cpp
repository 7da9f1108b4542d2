/*
 * Builds tween components on nodes through one shared helper, which rewinds each new tween so that
 * its targets take their starting values at once.
 */
#include "core/theme/Animations.h"

namespace tavorin::theme {

TweenAnimation& animate(Node& owner, float duration, std::vector<TweenAnimation::Track> tracks) {
    auto& animation = owner.add<TweenAnimation>(duration, std::move(tracks));
    animation.rewind();
    return animation;
}

TweenAnimation& fadeIn(Node& node, float duration) {
    return animate(node, duration, {{node, Property::Alpha, 0, 1}});
}

TweenAnimation& popIn(Node& node, float duration) {
    return animate(node, duration, {{node, Property::Scale, 0, 1, Ease::OutBack}});
}

TweenAnimation& sway(Node& node, Property property, float from, float to, float period) {
    // One pass covers half the period: 2 seconds make 1 there and 1 back.
    auto& animation = animate(node, period / 2, {{node, property, from, to, Ease::InOutSine}});
    animation.passes = TweenAnimation::kForever;
    animation.yoyo = true;
    animation.autoPlay = true;
    // The component was added before autoPlay was set, so on an active node it is started here.
    if (node.activeInScene())
        animation.restart();
    return animation;
}

} // namespace tavorin::theme
