/*
 * Counts frames and works out a new rate after each interval of real time, while the label is
 * rewritten every frame.
 */
#include "screens/debug/ShowFPS.h"

#include "engine/motion/GameTime.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace tavorin {

void ShowFPS::onStart() {
    f_LastInterval = gameTime().realNow();
    i_Frames = 0;
}

void ShowFPS::onUpdate() {
    ++i_Frames;
    if (const double now = gameTime().realNow(); now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time that really passed: 31 frames in 0.51 seconds give 60.78.
        f_Fps = std::exchange(i_Frames, 0) / (now - f_LastInterval);
        f_LastInterval = now;
    }
    mLabel->setText(fmt::format("FPS:{:.2f}", f_Fps));
}

} // namespace tavorin
