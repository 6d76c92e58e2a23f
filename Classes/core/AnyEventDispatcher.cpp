#include "core/AnyEventDispatcher.h"

#include <algorithm>

AnyEventDispatcher* AnyEventDispatcher::getInstance() {
    // Never destroyed: owners still erase their callbacks while the process ends.
    static auto* instance = new AnyEventDispatcher;
    return instance;
}

void AnyEventDispatcher::listen(std::string_view name, Callback callback, const void* owner) {
    auto& listeners = listeners_[std::string(name)];
    const auto earlier = std::ranges::find(listeners, owner, &Listener::owner);
    if (earlier == listeners.end()) {
        listeners.push_back({owner, std::move(callback)});
    } else {
        earlier->callback = std::move(callback);
    }
}

void AnyEventDispatcher::erase(std::string_view name, const void* owner) {
    const auto event = listeners_.find(name);
    if (event == listeners_.end()) return;
    std::erase_if(event->second, [owner](const Listener& listener) { return listener.owner == owner; });
    if (event->second.empty()) listeners_.erase(event);
}

void AnyEventDispatcher::dispatch(std::string_view name, const AnyArg& arg) const {
    auto event = listeners_.find(name);
    if (event == listeners_.end()) return;

    std::vector<const void*> owners;
    for (const Listener& listener : event->second) owners.push_back(listener.owner);

    // Any callback may change the table, so each owner is looked up anew and a copy of its callback runs.
    for (const void* owner : owners) {
        event = listeners_.find(name);
        if (event == listeners_.end()) return;
        const auto listener = std::ranges::find(event->second, owner, &Listener::owner);
        if (listener == event->second.end()) continue;
        const Callback callback = listener->callback;
        callback(arg);
    }
}
