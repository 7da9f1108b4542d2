/*
 * Owns one run of the game: the scene and the states made on first use live and die here. A frame
 * runs the fixed physics steps, then input, scene update, waiting routines, tweens and late
 * update, and removes destroyed nodes before the preferences get their tick. While paused, frames
 * do nothing, but events are still handled.
 */
#include "engine/Engine.h"

#include "engine/input/Input.h"
#include "engine/motion/GameTime.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/Host.h"
#include "platform/storage/Preferences.h"

#include <stdexcept>

namespace tavorin {

Engine::Engine(const platform::Host& host) : mHost(host) {
    if (sCurrent)
        throw std::logic_error("an engine is already running");
    sCurrent = this;
    Log::setEnabled(host.verbose);
    mScene = std::make_unique<Scene>();
}

Engine::~Engine() {
    // The scene goes first, while sCurrent and the states that its nodes may use still exist.
    mScene->tearDown();
    while (!mStates.empty()) {
        // Newest first, as a state may use older ones. It leaves the list before its destructor
        // runs at the end of the pass.
        const std::shared_ptr<void> last = std::move(mStates.back());
        mStates.pop_back();
    }
    sCurrent = nullptr;
}

void Engine::keep(std::size_t slot, std::shared_ptr<void> state) {
    // Slot numbers are counted for the whole process, so a new engine's list may have to grow by
    // several at once.
    mSlots.resize(sSlotCount);
    mSlots[slot] = state.get();
    mStates.push_back(std::move(state));
}

void Engine::handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    if (event.kind == Kind::Resize)
        mScene->scaler().setScreenSize({event.x, event.y});
    else if (event.kind == Kind::Pause || event.kind == Kind::Resume)
        setPaused(event.kind == Kind::Pause);
    else
        input().post(event);
}

void Engine::setPaused(bool paused) {
    if (std::exchange(mPaused, paused) == paused)
        return;
    mScene->announcePause(paused);
    // A game in the background may be ended without a word, and no frame retries a failed save meanwhile;
    // what a lock keeps out is written by a thread of its own, so that no frame waits for it.
    if (paused) {
        mHost.preferences.flushInBackground();
    } else if (const auto unsaved = mHost.preferences.backgroundResult(); unsaved && !unsaved->keys.empty()) {
        Log::error(unsaved->message());
    }
}

void Engine::frame(double elapsed) {
    if (mPaused)
        return;
    GameTime& time = gameTime();
    time.beginFrame(elapsed);
    while (time.takeFixedStep()) {
        physics().step();
        scheduler().resumeFixedStepWaits();
    }
    input().beginFrame();
    mScene->update();
    scheduler().resumeFrameWaits();
    tweens().advance(time.delta());
    mScene->lateUpdate();
    mScene->deleteDestroyed();
    mHost.preferences.tick(elapsed);
}

Scene& scene() {
    return *Engine::sCurrent->mScene;
}

const platform::Host& host() {
    return Engine::sCurrent->mHost;
}

} // namespace tavorin
