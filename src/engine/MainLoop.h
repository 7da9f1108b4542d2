// Runs the engine in a window, in real time.
#pragma once

namespace tavorin {

class Engine;

namespace platform {
class Window;
}

/// Tells the engine the window's size. A scene should be built after this.
void fitToWindow(Engine& engine, const platform::Window& window);

/// Returns when the window is closed.
void runMainLoop(Engine& engine, platform::Window& window);

} // namespace tavorin
