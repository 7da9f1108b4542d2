/*
 * Chooses a rectangle by mode and fill amount, then the painter call that fills it.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace tavorin {

void Image::draw(Painter& painter) {
    const Shade shade(color, bottomColor.value_or(color));
    Rect rect = node().rect();
    if (mode == Mode::Stretch || mode == Mode::Sliced)
        rect.max.x = mix(rect.min.x, rect.max.x, std::min(fillAmount, 1.0F));
    else if (sprite)
        rect = Rect::around(rect.center(), sprite.fittedTo(rect.size()));
    else
        return;

    // A sliced image without a sprite falls through to the plain call at the end.
    if (mode == Mode::Sliced && sprite)
        painter.sliced(sprite, rect, corner, shade);
    else if (mode == Mode::Radial)
        painter.sector(sprite, rect, fillAmount, color);
    else
        painter.sprite(sprite, rect, shade);
}

} // namespace tavorin
