/*
 * Opens an SDL window with a renderer and one texture, turns SDL's events into InputEvents, and
 * draws lists of triangles from that texture. The constructor starts the video subsystem, then the
 * window, then the renderer, and throws if one of them fails. Batches take their pixels from the
 * single texture, so resetTexture() and upload() come before the frames that use them. present()
 * and capture() share draw() and differ in whether the result is shown or read back. Sizes and
 * touch positions are in the renderer's pixels, not in the window's points.
 */
#include "platform/graphics/Window.h"

#include "platform/graphics/Surface.h"
#include "platform/system/Terminal.h"

#include <algorithm>
#include <stdexcept>

namespace tavorin::platform {
namespace {

using Kind = InputEvent::Kind;

// The shape that sizeThatFits() keeps, the largest size it gives, and its answer when the
// display's bounds are unknown.
constexpr PixelSize kPhone{720, 1280};
constexpr PixelSize kSmallest{180, 320};
/// Leaves room for the title bar.
constexpr float kScreenShare = 0.9F;

// Call it right after the SDL call that failed, since a later call may replace the text of
// SDL_GetError().
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

struct Video {
    explicit Video(bool offscreen) {
        // A driver named in the environment is kept, except offscreen, where the override priority
        // outranks the variable.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else if (!asked)
            // Left to itself, SDL falls back to a driver that shows nothing.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
        // With this hint, the click that gives the window its focus also arrives as a press. Hints
        // are set before the subsystem starts, because SDL reads some of them only then.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const MutedStderr muted;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("cannot open a window");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Works in whole pixels from the height down. A usable height of 1000 gives 900, and 900 * 720 /
// 1280 gives a width of 506; a usable height of 2000 is capped at 720 by 1280.
PixelSize sizeThatFits() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kPhone;
    const int height = std::min(kPhone.height, static_cast<int>(static_cast<float>(usable.h) * kScreenShare));
    return {height * kPhone.width / kPhone.height, height};
}

std::optional<InputEvent> fromKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Holding the key down goes back only once, while Erase and Submit come again with each
        // repeat.
        return key.repeat ? std::nullopt : std::optional(InputEvent{Kind::Back});
    case SDLK_BACKSPACE:
        return InputEvent{Kind::Erase};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return InputEvent{Kind::Submit};
    // Typed characters arrive as SDL_TEXTINPUT in poll(), so their keys give nothing here.
    default:
        return std::nullopt;
    }
}

// The caller passes the size in pixels, because the sizes inside SDL's own event are in points.
std::optional<InputEvent> fromWindow(const SDL_WindowEvent& event, PixelSize size) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return InputEvent{Kind::Resize, static_cast<float>(size.width), static_cast<float>(size.height)};
    case SDL_WINDOWEVENT_EXPOSED:
        return InputEvent{Kind::Expose};
    case SDL_WINDOWEVENT_MINIMIZED:
        return InputEvent{Kind::Pause};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return InputEvent{Kind::Resume};
    default:
        return std::nullopt;
    }
}

} // namespace

// Members are destroyed in reverse order: texture, renderer, window, video. Keep it so, because
// destroying a renderer also frees its textures, and all three need the subsystem to be running.
struct Window::Handles {
    explicit Handles(bool offscreen) : video(offscreen) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
};

Window::Window(const WindowOptions& options) : mHandles(std::make_unique<Handles>(options.offscreen)) {
    // sizeThatFits() asks the display, so it has to run after mHandles has started the video
    // subsystem. If fail() throws further down, mHandles is destroyed and closes whatever was
    // opened.
    const PixelSize size = options.size ? *options.size : sizeThatFits();
    mHandles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mHandles->window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(mHandles->window.get(), kSmallest.width, kSmallest.height);
    // With vertical sync, SDL_RenderPresent() can wait for the screen's refresh, which is why the
    // main loop sleeps less after a drawn frame.
    mHandles->renderer.reset(SDL_CreateRenderer(mHandles->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!mHandles->renderer)
        fail("cannot draw in the window");
}

// Defaulted here and not in the header, since the unique_ptr can delete Handles only where that
// type is complete.
Window::~Window() = default;

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(mHandles->renderer.get(), &size.width, &size.height);
    return size;
}

void Window::setIcon(const Bitmap& icon) {
    // The view lives until the end of this statement, which is long enough because SDL keeps a
    // converted copy of the icon.
    SDL_SetWindowIcon(mHandles->window.get(), viewOf(icon).get());
}

// Goes past events that yield nothing, so an empty result means that the queue has run dry and the
// main loop can move on to its frame.
std::optional<InputEvent> Window::poll() {
    const auto touch = [this](Kind kind, int x, int y) {
        // On a dense screen the mouse moves in points, not in pixels.
        int points = 1;
        SDL_GetWindowSize(mHandles->window.get(), &points, nullptr);
        // One factor serves both axes. A window 400 points wide with 800 pixels of output has a
        // density of 2, so a mouse at 100, 50 becomes a touch at 200, 100.
        const float density = static_cast<float>(size().width) / static_cast<float>(points);
        return InputEvent{kind, static_cast<float>(x) * density, static_cast<float>(y) * density};
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        std::optional<InputEvent> result;
        switch (event.type) {
        case SDL_QUIT:
            return InputEvent{Kind::Quit};
        case SDL_MOUSEMOTION:
            return touch(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                result = touch(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            result = touch(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise value keeps the fractions of a notch that touchpads and smooth wheels
            // send.
            result->wheel = event.wheel.preciseY;
            break;
        case SDL_TEXTINPUT:
            return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            result = fromKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            result = fromWindow(event.window, size());
            break;
        default:
            break;
        }
        if (result)
            return result;
    }
    return std::nullopt;
}

void Window::waitForEvent() {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, where poll()
    // finds it.
    SDL_WaitEvent(nullptr);
}

void Window::waitForEvent(std::chrono::milliseconds atMost) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(atMost.count()));
}

void Window::resetTexture(int size) {
    // The old texture is freed first, so that both never take up memory at once. The new one's
    // content is undefined until upload() fills it.
    mHandles->texture.reset();
    mHandles->texture.reset(SDL_CreateTexture(mHandles->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, size, size));
    if (!mHandles->texture)
        fail("cannot make a texture");
    SDL_SetTextureScaleMode(mHandles->texture.get(), SDL_ScaleModeLinear);
}

void Window::upload(int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    // The last argument is the length of a row in bytes; the bitmap's rows follow each other
    // without gaps.
    SDL_UpdateTexture(mHandles->texture.get(), &area, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
}

void Window::draw(const DrawList& frame) {
    // The cast below reads each Vertex as an SDL_Vertex. Only the size is checked here, so a
    // change to Vertex must also keep the order and types of SDL's fields.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_Renderer* renderer = mHandles->renderer.get();
    SDL_Texture* texture = mHandles->texture.get();
    // Lifts the clip that the last batch of the previous frame left behind.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    // The batches use up the index array one after another: with counts of 6 and 12, the first
    // takes indices 0 to 5 and the second 6 to 17. The indices count from the start of the whole
    // vertex array, not from the batch's own part.
    const int* indices = frame.indices.data();
    for (const Batch& batch : frame.batches) {
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(texture,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(frame.vertices.data()),
                           static_cast<int>(frame.vertices.size()), indices, batch.indexCount);
        indices += batch.indexCount;
    }
}

void Window::present(const DrawList& frame) {
    draw(frame);
    SDL_RenderPresent(mHandles->renderer.get());
}

Bitmap Window::capture(const DrawList& frame) {
    // The pixels are read without a present in between, since the buffer's content is undefined
    // after one.
    draw(frame);
    Bitmap picture(size().width, size().height);
    if (SDL_RenderReadPixels(mHandles->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * static_cast<int>(sizeof(Pixel))) != 0)
        fail("cannot read the screen");
    // Whatever alpha the renderer hands back, the picture comes out opaque, as the screen is.
    for (Pixel& pixel : picture.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

// True means only that SDL passed the address on, not that a page has opened.
bool Window::openUrl(const std::string& url) {
    // The opener would take a text that begins with a dash for an option.
    return !url.empty() && url.front() != '-' && SDL_OpenURL(url.c_str()) == 0;
}

void Window::moveToBackground() {
    // SDL reports the minimizing as a window event, which poll() then turns into Pause.
    SDL_MinimizeWindow(mHandles->window.get());
}

void Window::quit() {
    // The main loop returns at it, and the program saves before it ends, as for a closed window.
    SDL_Event event{.type = SDL_QUIT};
    // Events already in the queue are handled before this one.
    SDL_PushEvent(&event);
}

} // namespace tavorin::platform
