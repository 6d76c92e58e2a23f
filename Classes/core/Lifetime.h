// How nodes and actions come into being, and how a callback that may outlive its node stays harmless.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

// Constructs a T and calls the `init` that takes these arguments. The object lives to the end of the frame, and from
// then on as long as a parent or a Ref holds it. Null when `init` fails.
template <class T, class... Args>
T* make_auto(Args&&... args) {
    const stage::Ref<T> object = new T();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    stage::autorelease(object.get());
    return object;
}

// Wraps a member function of `owner`, or any callable, so that it does nothing once the owner has died:
//
//     service->claimGiftCode(code, whileAlive(this, &UIClaimGiftCodePanel::onReply));
//     BVTimer::after(0.3f, "reveal", whileAlive(this, [this] { reveal(); }));
//
// A callback that takes no arguments may stand where one with arguments is expected.
template <class Owner, class Callback>
auto whileAlive(Owner* owner, Callback callback) {
    return [weak = stage::Weak<Owner>(owner), callback = std::move(callback)](auto&&... args) {
        const stage::Ref<Owner> alive = weak.get();
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            if constexpr (std::is_invocable_v<Callback, Owner*>) {
                (alive.get()->*callback)();
            } else {
                (alive.get()->*callback)(std::forward<decltype(args)>(args)...);
            }
        } else if constexpr (std::is_invocable_v<const Callback&>) {
            callback();
        } else {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}
