// Named messages between parts of the program that do not know each other.
#pragma once

#include "engine/scene/Ref.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

/// Both sides spell out the argument types, as in broadcast<AdBase&, AdEvent>(name, item, event).
class MessageBus {
public:
    /// The listener is called until its owner is gone.
    template <class... Args, class Listener>
    void addListener(std::string_view name, Object& owner, Listener listener) {
        add(name, owner, std::function<void(Args...)>(std::move(listener)));
    }

    /// Throws std::logic_error when a listener takes other arguments.
    template <class... Args>
    void broadcast(std::string_view name, std::type_identity_t<Args>... args) {
        deliver(name, typeid(std::function<void(Args...)>), [&](const std::any& listener) {
            std::any_cast<const std::function<void(Args...)>&>(listener)(args...);
        });
    }

private:
    struct Subscription {
        std::string name;
        Ref<Object> owner;
        std::any listener;
    };

    void add(std::string_view name, Object& owner, std::any listener);
    void deliver(std::string_view name, const std::type_info& type,
                 const std::function<void(const std::any&)>& call);

    std::vector<std::shared_ptr<Subscription>> mSubscriptions;
};

MessageBus& bus();

} // namespace tavorin
