// Sending and hearing events. Each is declared once in core/events/, as an `Event` of the engine's bus or as a `Notice`
// of the game's own; both kinds are used in the same way:
//
//     emit(N_CUSTOMER_PAY, customer);
//     listeners_.on(N_CUSTOMER_PAY, [this](BVCustomerVO* customer) { ... });
//     listeners_.on(N_MODEL_CASH_CHANGED, this, &UITop::refreshCash);
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/AnyEventDispatcher.h"
#include "engine/events/Events.h"

template <class Payload = void>
struct Notice {
    std::string_view name;
};

using stage::emit;

template <class Payload>
void emit(const Notice<Payload>& notice, std::type_identity_t<Payload> payload) {
    AnyEventDispatcher::getInstance()->dispatch(notice.name, TypedArg<Payload>(std::move(payload)));
}

void emit(const Notice<>& notice);

// A member that holds its owner's subscriptions and ends them when the owner dies. A callback takes the payload, or
// nothing. Listening to the same `Notice` again replaces the earlier callback; listening to an `Event` again adds one.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { clear(); }

    template <class Payload, class Callback>
    void on(const stage::Event<Payload>& event, Callback callback) {
        keep(event.name, stage::subscribe(event, std::move(callback)));
    }

    template <class Payload, class Callback>
    void on(const Notice<Payload>& notice, Callback callback) {
        listen(notice.name, [callback = std::move(callback)]([[maybe_unused]] const AnyArg& arg) mutable {
            if constexpr (std::is_invocable_v<Callback&>) {
                callback();
            } else {
                callback(arg.as<Payload>());
            }
        });
    }

    template <class AnyEvent, class Owner, class Base, class Result, class... Params>
    void on(const AnyEvent& event, Owner* owner, Result (Base::*handler)(Params...)) {
        on(event, [owner, handler](Params... params) { (owner->*handler)(params...); });
    }

    template <class Payload>
    void off(const stage::Event<Payload>& event) {
        cancel(event.name);
    }

    template <class Payload>
    void off(const Notice<Payload>& notice) {
        erase(notice.name);
    }

    void clear();

private:
    void keep(std::string_view name, stage::Subscription subscription);
    void cancel(std::string_view name);
    void listen(std::string_view name, AnyEventDispatcher::Callback callback);
    void erase(std::string_view name);

    std::vector<std::pair<std::string_view, stage::Subscription>> events_;
    std::vector<std::string_view> notices_;
};
