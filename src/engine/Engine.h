// The running engine: it owns the scene and all per-run state, and steps them frame by frame.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tavorin {

class Scene;

namespace platform {
struct Host;
struct InputEvent;
} // namespace platform

/// One exists at a time, and only its thread may use it. A process can run many in turn.
class Engine {
public:
    /// The host is borrowed for the engine's life.
    explicit Engine(const platform::Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Touches and keys wait for a frame; resizing, pausing and resuming act at once.
    void handle(const platform::InputEvent& event);

    /// Runs everything but the drawing for a frame that took this many real seconds.
    void frame(double elapsed);

    bool paused() const { return mPaused; }

private:
    template <class T>
    friend T& engineState();
    friend Scene& scene();
    friend const platform::Host& host();

    void setPaused(bool paused);
    void keep(std::size_t slot, std::shared_ptr<void> state);

    static inline Engine* sCurrent = nullptr;
    static inline std::size_t sSlotCount = 0;

    const platform::Host& mHost;
    std::unique_ptr<Scene> mScene;
    std::vector<void*> mSlots;
    /// In the order of creation.
    std::vector<std::shared_ptr<void>> mStates;
    bool mPaused = false;
};

const platform::Host& host();

/// The running engine's one T, made on first use. This is where what would be a static lives, so that the
/// next engine starts afresh.
template <class T>
T& engineState() {
    static const std::size_t slot = Engine::sSlotCount++;
    Engine& engine = *Engine::sCurrent;
    if (slot >= engine.mSlots.size() || !engine.mSlots[slot])
        engine.keep(slot, std::make_shared<T>());
    return *static_cast<T*>(engine.mSlots[slot]);
}

} // namespace tavorin
