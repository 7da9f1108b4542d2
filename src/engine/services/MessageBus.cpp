/*
 * Keeps subscriptions in the order in which they were added, and calls those whose name matches
 * and whose owner still lives.
 */
#include "engine/services/MessageBus.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace tavorin {

void MessageBus::add(std::string_view name, Object& owner, std::any listener) {
    // Subscriptions of owners that are gone are swept out here only; until then deliver() skips
    // them.
    std::erase_if(mSubscriptions, [](const auto& subscription) { return !subscription->owner; });
    mSubscriptions.push_back(
        std::make_shared<Subscription>(Subscription{std::string(name), owner, std::move(listener)}));
}

void MessageBus::deliver(std::string_view name, const std::type_info& type,
                         const std::function<void(const std::any&)>& call) {
    // Walks a copy, since a listener may subscribe during the call and so change the vector. What
    // it adds first hears the next message.
    for (const auto& subscription : std::vector(mSubscriptions)) {
        // The owner is checked at its turn because an earlier listener may have destroyed it.
        if (subscription->name != name || !subscription->owner)
            continue;
        if (subscription->listener.type() != type)
            throw std::logic_error("a listener of " + subscription->name + " takes other arguments");
        call(subscription->listener);
    }
}

MessageBus& bus() {
    return engineState<MessageBus>();
}

} // namespace tavorin
