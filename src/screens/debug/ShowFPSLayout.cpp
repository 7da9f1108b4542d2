/*
 * Puts a yellow, left-aligned label near the top left corner and hands it to the overlay, whose
 * onUpdate fills it.
 */
#include "core/theme/Widgets.h"
#include "screens/debug/ShowFPS.h"

namespace tavorin {

void buildShowFPS(ShowFPS& overlay) {
    constexpr TextStyle kStyle{.size = 60, .color = Color::rgb(0xFFFF00), .align = Align::Left};
    overlay.node().setPlace(at::fill());
    overlay.mLabel = theme::label(overlay.node(), "", kStyle,
                                  at::topLeft(100, 100, {1000, kStyle.size}).withPivot({0, 1}));
}

} // namespace tavorin
