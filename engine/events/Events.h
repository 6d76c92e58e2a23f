// Custom events: declared once with their payload, delivered synchronously in the order of subscription.
// Listeners may subscribe, unsubscribe and emit during a delivery; one added meanwhile first hears the next event.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace stage {

template <class Payload = void>
struct Event {
    std::string_view name;
};

// A listener's place on the bus; it ends when this is destroyed or cancelled.
class [[nodiscard]] Subscription {
public:
    struct Listener;

    Subscription() = default;
    explicit Subscription(Listener* listener);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    // Leaves the listener on the bus for the rest of the process.
    void keepForever() { listener_ = nullptr; }

private:
    Ref<Listener> listener_;
};

// The untyped bus under `subscribe` and `emit`; `payload` points at a value of the event's declared type.
Subscription subscribeByName(std::string_view name, std::function<void(const void* payload)> callback);
void emitByName(std::string_view name, const void* payload);

// `callback` takes the payload, or nothing.
template <class Payload, class Callback>
Subscription subscribe(const Event<Payload>& event, Callback callback) {
    return subscribeByName(event.name, [callback = std::move(callback)]([[maybe_unused]] const void* payload) mutable {
        if constexpr (std::is_invocable_v<Callback&>) {
            callback();
        } else {
            callback(*static_cast<const Payload*>(payload));
        }
    });
}

template <class Payload>
void emit(const Event<Payload>& event, const std::type_identity_t<Payload> payload) {
    emitByName(event.name, &payload);
}

inline void emit(const Event<>& event) {
    emitByName(event.name, nullptr);
}

}  // namespace stage
