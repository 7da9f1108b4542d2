/*
 * Builds the strip under the notice's node and sets the references that Present uses without
 * checking them. The texts start empty, and the bell is what shows when a reminder brings no
 * picture of its own.
 */
#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "kit/clients/ReminderNotice.h"

namespace tavorin::ZQ {

void buildReminderNotice(ReminderNotice& notice) {
    // Within the top 100 units, where no screen has a control.
    constexpr Vec2 kSize{688, 88};
    const CanvasScaler& scaler = scene().scaler();
    // Adds the inset above the safe area, turned from pixels into units: 120 pixels at 2 pixels
    // per unit add 60, so down is 112. The panel's place and the end of the slide both use it and
    // must agree.
    const float down = 52 + (scaler.screenSize().y - scaler.safeArea().max.y) / scaler.pixelsPerUnit();
    Node& strip = theme::panel(notice.node(), theme::kRaised, 26, at::top(0, down, kSize)).node();
    notice.button = theme::tappable(strip, nullptr);
    notice.slide = theme::animate(notice.node(), 0.25F, {{strip, Property::Y, kSize.y, -down}});

    notice.picture = theme::picture(strip, "Art/bell", at::left(48, 0, {60, 60}));
    notice.title =
        theme::label(strip, "", theme::kCaption.sized(21).aligned(Align::Left), at::fill(96, 10, 24, 46));
    notice.text =
        theme::label(strip, "", theme::kBody.sized(25).aligned(Align::Left), at::fill(96, 40, 24, 10));
}

} // namespace tavorin::ZQ
