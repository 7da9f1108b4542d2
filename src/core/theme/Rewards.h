// The light, glitter and gift box with which dialogs present a reward.
#pragma once

#include "core/theme/Widgets.h"

namespace tavorin::theme {

/// Slowly turning rays over a glow, for a reward to stand in front of. The place should be square.
Node& sunburst(Node& parent, Color light, const Place& place);

/// Twinkles around the edge of the node.
void sparkles(Node& around);

/// Coins that leap up and rain down whenever the returned node becomes active.
Node& coinFountain(Node& parent, const Place& place);

/// A coin and, beside it, the amount, which it returns.
Text& coinAmount(Node& parent, const Place& place);

/// A lit, twinkling place in a card for a prize.
Node& prizeStage(Node& card);

/// A tick that covers a video offer once it is used, and takes its taps. It starts inactive.
Node& usedCover(Node& offer);

struct GiftBox {
    /// Turns and scales around the middle of its base.
    Node& root;
    Node& lid;
    /// The coins inside, out of sight until they are raised.
    Node& heap;
};

constexpr Vec2 kGiftBoxSize{220, 246};

/// A closed box that stands on a point measured from the parent's centre.
GiftBox giftBox(Node& parent, Vec2 base);

/// The box bursts open whenever it becomes active.
void popOpen(const GiftBox& box);

} // namespace tavorin::theme
