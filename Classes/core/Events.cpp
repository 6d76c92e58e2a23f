/*
 * Keeps an owner's subscriptions in two lists: engine events with their subscription objects,
 * notices by name alone, with this object as the key on the bus.
 */
#include "core/Events.h"

#include <algorithm>

void emit(const Notice<>& notice) {
    AnyEventDispatcher* bus = AnyEventDispatcher::getInstance();
    bus->dispatch(notice.name, bus->nullArg);
}

// The loop ends because erase drops the name from notices_ on each pass. It takes the view by
// value, so removing the element leaves its argument intact.
void Listeners::clear() {
    events_.clear();
    while (!notices_.empty()) erase(notices_.back());
}

void Listeners::keep(std::string_view name, stage::Subscription subscription) {
    events_.emplace_back(name, std::move(subscription));
}

void Listeners::cancel(std::string_view name) {
    std::erase_if(events_, [name](const auto& event) { return event.first == name; });
}

void Listeners::listen(std::string_view name, AnyEventDispatcher::Callback callback) {
    if (std::ranges::find(notices_, name) == notices_.end()) notices_.push_back(name);
    AnyEventDispatcher::getInstance()->listen(name, std::move(callback), this);
}

void Listeners::erase(std::string_view name) {
    std::erase(notices_, name);
    AnyEventDispatcher::getInstance()->erase(name, this);
}
