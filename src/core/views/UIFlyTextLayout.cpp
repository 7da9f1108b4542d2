/*
 * Builds the flying text's label and the one animation that lifts, enlarges and fades it.
 */
#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "core/views/UIFlyText.h"

namespace tavorin {

void buildFlyText(UIFlyText& flyText) {
    Text& text = theme::label(flyText.node(), "", theme::kValue.sized(26), at::size(120, 40));
    Node& node = text.node();
    // The length is shared with the wait that destroys the node, so that the text neither vanishes
    // halfway nor lingers.
    auto& rise = theme::animate(node, UIFlyText::kLifetime,
                                {{node, Property::Y, 0, 56, Ease::OutCubic},
                                 {node, Property::Scale, 0.5F, 1, Ease::OutBack, 0, 0.25F},
                                 {node, Property::Alpha, 1, 0, Ease::InQuad, 0.5F, 1}});
    rise.autoPlay = true;
    flyText.mText = text;
}

} // namespace tavorin
