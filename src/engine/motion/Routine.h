// Routines: coroutines that spread their work over frames. Component::run starts them.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace tavorin {

struct RoutineTask;

/// What a routine can co_await.
struct Wait {
    enum class Kind { Frame, FixedStep, Seconds, RealSeconds };

    Kind kind = Kind::Frame;
    double duration = 0;
};

constexpr Wait nextFrame() {
    return {Wait::Kind::Frame};
}
/// Ends after the physics of the next fixed step.
constexpr Wait fixedStep() {
    return {Wait::Kind::FixedStep};
}
constexpr Wait seconds(double duration) {
    return {Wait::Kind::Seconds, duration};
}
/// Ignores the time scale and goes on while the game's clock is held.
constexpr Wait realSeconds(double duration) {
    return {Wait::Kind::RealSeconds, duration};
}

/// A routine outlives the call that made it: it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mFrame)
            mFrame.destroy();
    }

private:
    friend struct RoutineTask;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

/// Safe to use when empty or after the routine has ended. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : mTask(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void stop();

private:
    std::weak_ptr<RoutineTask> mTask;
};

} // namespace tavorin
