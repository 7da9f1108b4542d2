// Lists of handlers, and handlers that do not outlive their owner.
#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace tavorin {

/// Handlers that run in the order they were added. Assigning replaces them, += adds one, and calling an
/// empty list does nothing. The list may be changed or destroyed by a handler.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(std::nullptr_t) {}
    template <class Handler>
    requires(!std::same_as<Handler, Signal> && std::invocable<Handler&, Args...>) Signal(Handler handler) {
        if (std::function<void(Args...)> function = std::move(handler))
            mHandlers.push_back(std::move(function));
    }

    Signal& operator+=(Signal more) {
        for (auto& handler : more.mHandlers)
            mHandlers.push_back(std::move(handler));
        return *this;
    }

    explicit operator bool() const { return !mHandlers.empty(); }

    void operator()(Args... args) const { Signal(*this).runOnce(args...); }

    /// Empties the list, then runs what it held.
    void runOnce(Args... args) {
        for (const auto& handler : std::exchange(mHandlers, {}))
            handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> mHandlers;
};

using Callback = Signal<>;

/// A handler that runs the function only while the owner exists.
template <class Function>
auto guarded(Object& owner, Function function) {
    return [ life = Ref<Object>(owner), function = std::move(function) ]<class... Args>(
        Args && ... args) requires std::invocable<const Function&, Args...> {
        if (life)
            function(std::forward<Args>(args)...);
    };
}

/// A handler that calls a member of the owner while it exists.
template <class Owner, class Member>
auto handler(Owner& owner, Member member) {
    return guarded(owner, std::bind_front(member, &owner));
}

} // namespace tavorin
