/*
 * Builds the nodes that celebrate a result under a given parent: a crest of three stars and two
 * particle bursts. The functions share no state, and what they return is the caller's handle for
 * showing or playing the parts.
 */
#include "core/theme/Celebration.h"

#include "engine/services/Resources.h"

namespace tavorin::theme {

std::vector<Ref<Node>> starCrest(Node& parent, const Place& place, float starSize) {
    Node& crest = parent.addChild("Stars", place);
    std::vector<Ref<Node>> stars;
    // For a starSize of 100 the outer stars are 100 wide at x -115 and 115 and y -12, and the
    // middle one is 130 wide at x 0 and y 12. The result lists them from left to right.
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        const float size = side == 0 ? starSize * 1.3F : starSize;
        const Place spot =
            at::center(side * starSize * 1.15F, starSize * (side == 0 ? 0.12F : -0.12F), {size, size});
        Node& socket = icon(crest, "star", spot, kRaised).node();
        // The gold star is a child that fills its socket, so it can be hidden or animated while
        // the socket stays in view.
        stars.emplace_back(icon(socket, "star", at::fill(), kGold).node());
    }
    return stars;
}

ParticleSystem& confetti(Node& parent, const Place& place) {
    Node& node = unarranged(parent.addChild("Confetti", place));
    // The area is read from the node's size here, when the burst is built. The angles from 55 to
    // 125 spread 35 to either side of 90.
    return node.add<ParticleSystem>(Burst{.size{18, 10},
                                          .count = 110,
                                          .palette{kBrickColors.begin(), kBrickColors.end()},
                                          .area = node.size(),
                                          .emission = 0.9F,
                                          .lifetime{1.6F, 2.6F},
                                          .angle{55, 125},
                                          .speed{450, 1150},
                                          .endScale = 0.8F,
                                          .gravity = 210,
                                          .drag = 2.6F});
}

ParticleSystem& sparks(Node& parent, const Place& place) {
    // No angle, area or gravity is given, so Burst's defaults decide them.
    return parent.addChild("Sparks", place)
        .add<ParticleSystem>(Burst{.sprite = resources().sprite("Textures/Icons/star"),
                                   .size{24, 24},
                                   .count = 16,
                                   .palette{kGold, kInk},
                                   .lifetime{0.5F, 0.9F},
                                   .speed{180, 420},
                                   .drag = 3.5F});
}

} // namespace tavorin::theme
