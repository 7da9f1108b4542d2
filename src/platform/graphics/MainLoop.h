// Drives the frames in real time in the desktop's window: their pacing, and dozing while the screen is still.
// A phone's port drives the same frames from the system's display callback instead.
#pragma once

#include "platform/system/InputEvent.h"

namespace tavorin::platform {

class Window;

/// What the loop drives, one frame at a time.
class FrameClient {
public:
    virtual ~FrameClient() = default;

    virtual void handle(const InputEvent& event) = 0;
    /// A paused client is given no frames until an event comes.
    virtual bool paused() const = 0;
    /// Runs a frame that took this many real seconds, and shows it if it differs from the last one shown.
    /// False when nothing was drawn.
    virtual bool advance(double elapsed) = 0;
    /// Nothing has been drawn for a while, so frames may come slower until an event comes.
    virtual bool idle() const = 0;
    virtual double framesPerSecond() const = 0;
};

/// Tells the client the window's size. A scene should be built after this.
void fitToWindow(FrameClient& client, const Window& window);

/// Returns when the window is closed or the program is asked to end.
void runMainLoop(FrameClient& client, Window& window);

} // namespace tavorin::platform
