/*
 * Keeps one process-wide map from event name to listeners, in order of subscription. Subscribing
 * appends a listener and returns the handle that can cancel it; emitting looks the name up and
 * calls that name's listeners. Each listener points straight at the list it sits in, which stays
 * valid because map elements never move and no name is erased.
 */
#include "engine/events/Events.h"

#include <map>
#include <string>
#include <vector>

namespace stage {
namespace {

using ListenerList = std::vector<Ref<Subscription::Listener>>;

std::map<std::string, ListenerList, std::less<>>& bus() {
    static auto* lists = new std::map<std::string, ListenerList, std::less<>>;
    return *lists;
}

}  // namespace

struct Subscription::Listener : Object {
    std::function<void(const void*)> callback;
    // Null once cancelled.
    ListenerList* list = nullptr;
};

Subscription::Subscription(Listener* listener) : listener_(listener) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::cancel() {
    const Ref<Listener> listener = std::move(listener_);
    if (!listener) return;
    std::erase_if(*std::exchange(listener->list, nullptr), [&](const auto& entry) { return entry == listener; });
}

Subscription subscribeByName(std::string_view name, std::function<void(const void*)> callback) {
    auto* listener = new Subscription::Listener;
    listener->callback = std::move(callback);
    listener->list = &bus()[std::string(name)];
    listener->list->emplace_back(listener);
    return Subscription(listener);
}

void emitByName(std::string_view name, const void* payload) {
    const auto found = bus().find(name);
    if (found == bus().end()) return;
    // The copy's references keep listeners alive while callbacks change the real list. One
    // cancelled earlier in the same delivery has a null list and is skipped.
    for (const auto& listener : ListenerList(found->second)) {
        if (listener->list) listener->callback(payload);
    }
}

}  // namespace stage
