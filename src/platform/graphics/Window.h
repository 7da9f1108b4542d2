// The game's window: it shows frames and reports the mouse as a finger and Escape as the back key.
#pragma once

#include "platform/graphics/Display.h"
#include "platform/system/InputEvent.h"
#include "platform/system/System.h"

#include <chrono>
#include <memory>

namespace tavorin::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct WindowOptions {
    std::string title;
    /// By default, the largest phone shape that fits the screen.
    std::optional<PixelSize> size;
    /// Draws without any display, for capture().
    bool offscreen = false;
};

class Window final : public Display, public System {
public:
    /// Throws std::runtime_error when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    PixelSize size() const;
    void setIcon(const Bitmap& icon);

    std::optional<InputEvent> poll();
    /// Sleeps until an event is ready to be polled.
    void waitForEvent();
    void waitForEvent(std::chrono::milliseconds atMost);

    void resetTexture(int size) override;
    void upload(int x, int y, const Bitmap& bitmap) override;
    void present(const DrawList& frame) override;
    /// Draws the frame into a picture instead of showing it.
    Bitmap capture(const DrawList& frame);

    bool openUrl(const std::string& url) override;
    void moveToBackground() override;
    void quit() override;

private:
    void draw(const DrawList& frame);

    struct Handles;
    std::unique_ptr<Handles> mHandles;
};

} // namespace tavorin::platform
