// What the player and the window system can tell the game.
#pragma once

#include <string>

namespace tavorin::platform {

struct InputEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        Wheel,
        Back,
        Text,
        Erase,
        Submit,
        Resize,
        Expose,
        Pause,
        Resume,
        Quit,
    };

    Kind kind;
    /// Pixels from the top left corner; for Resize, the new size.
    float x = 0;
    float y = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    std::string text;
};

} // namespace tavorin::platform
