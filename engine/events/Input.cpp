/*
 * Turns raw contacts and keys into calls on listeners. Each event takes a snapshot of the
 * listeners in hearing order, and every one is checked again just before its call, so handlers may
 * remove listeners or change scenes midway. A landing finger records who claimed it and whether it
 * was swallowed; its later moves and its end go to those claimants, and to the multi-touch
 * listeners only if it was not swallowed.
 */
#include "engine/events/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace stage {
namespace {

// Walks the tree in the reverse of drawing order. Children at zero or above come before the node's
// own listeners and negative ones after: with children at -1, 0 and 2 the order is 2, 0, the node,
// -1.
void collectTopmostFirst(Node& node, std::vector<Ref<InputListener>>& listeners) {
    const auto& children = node.childrenInDrawOrder();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collectTopmostFirst(**child, listeners);
    listeners.insert(listeners.end(), node.inputListeners().begin(), node.inputListeners().end());
    for (; child != children.rend(); ++child) collectTopmostFirst(**child, listeners);
}

// Calls a copy, because a handler may replace itself.
template <class Handler, class Argument>
void call(Handler handler, Argument&& argument) {
    if (handler) handler(argument);
}

}  // namespace

Input& input() {
    static auto* instance = new Input;
    return *instance;
}

void InputListener::remove() {
    input().remove(*this);
}

InputListener* listenToTouch(Node* node, TouchHandlers handlers) {
    InputListener* listener = input().add(node, 0);
    listener->touch = std::move(handlers);
    return listener;
}

InputListener* listenToMultiTouch(Node* node, MultiTouchHandlers handlers) {
    InputListener* listener = input().add(node, 0);
    listener->multiTouch = std::move(handlers);
    return listener;
}

InputListener* listenToKeys(Node* node, KeyHandlers handlers) {
    InputListener* listener = input().add(node, 0);
    listener->key = std::move(handlers);
    return listener;
}

InputListener* listenToTouchAtPriority(int priority, TouchHandlers handlers) {
    InputListener* listener = input().add(nullptr, priority);
    listener->touch = std::move(handlers);
    return listener;
}

void removeInputListeners(Node* node, bool withDescendants) {
    while (!node->inputListeners().empty()) node->inputListeners().back()->remove();
    if (!withDescendants) return;
    for (Node* child : node->children()) removeInputListeners(child, true);
}

InputListener* Input::add(Node* node, int priority) {
    auto* listener = make<InputListener>();
    listener->node_ = node;
    listener->priority_ = priority;
    if (node) {
        node->inputListeners_.emplace_back(listener);
    } else {
        // Inserting before the first greater priority keeps the list sorted, with equals in order
        // of arrival: a second 5 added to -1, 5, 8 lands between 5 and 8. `inOrder` relies on this
        // sorting.
        const auto later = std::ranges::find_if(prioritised_, [&](const auto& l) { return l->priority_ > priority; });
        prioritised_.emplace(later, listener);
    }
    return listener;
}

void Input::remove(InputListener& listener) {
    // Keeps the listener alive through the erasure, which may drop the last other reference to it.
    // The flag set next silences it in snapshots already taken.
    const Ref<InputListener> held = &listener;
    listener.removed_ = true;
    std::erase_if(listener.node_ ? listener.node_->inputListeners_ : prioritised_,
                  [&](const auto& entry) { return entry == held; });
}

bool Input::hears(const InputListener& listener) {
    if (listener.removed_ || !listener.enabled_) return false;
    // Node listeners are added with priority 0, so one whose node has gone fails the second test
    // instead of turning into a global listener.
    return listener.node_ ? listener.node_->isRunning() : listener.priority_ != 0;
}

Input::Listeners Input::inOrder() const {
    const auto positive = std::ranges::find_if(prioritised_, [](const auto& l) { return l->priority_ > 0; });
    // The scene's listeners go between the negative and the positive priorities; with no running
    // scene the two groups simply meet.
    Listeners listeners(prioritised_.begin(), positive);
    if (Scene* scene = director().runningScene()) collectTopmostFirst(*scene, listeners);
    listeners.insert(listeners.end(), positive, prioritised_.end());
    return listeners;
}

Input::Finger* Input::find(int id) const {
    const auto found = std::ranges::find_if(fingers_, [&](const auto& finger) { return finger->id == id; });
    return found == fingers_.end() ? nullptr : found->get();
}

Input::Fingers Input::follow(const std::vector<Contact>& contacts) const {
    Fingers fingers;
    for (const Contact& contact : contacts) {
        Finger* finger = find(contact.id);
        // Contacts whose landing was not recorded are ignored.
        if (!finger) continue;
        // The old position moves into `previous`, so `delta` covers just this step.
        finger->previous = std::exchange(finger->position, contact.position);
        fingers.emplace_back(finger);
    }
    return fingers;
}

// Takes the fingers off the list before their handlers run, so the same id can land again at once.
// The returned references keep them alive for the delivery.
Input::Fingers Input::lift(const std::vector<Contact>& contacts) {
    Fingers lifted = follow(contacts);
    for (const auto& finger : lifted) std::erase_if(fingers_, [&](const auto& entry) { return entry == finger; });
    return lifted;
}

void Input::offer(Finger& finger, const Listeners& listeners) {
    for (const auto& listener : listeners) {
        if (!hears(*listener)) continue;
        // Copied for the same reason as in `call`, but invoked here because its answer decides the
        // claim. A listener without this handler can never claim a touch.
        const auto began = listener->touch.began;
        if (!began || !began(finger)) continue;
        finger.claimants.push_back(listener);
        finger.swallowed = listener->touch.swallows;
        if (finger.swallowed) return;
    }
}

void Input::deliver(const Fingers& fingers, OneHandler one, ManyHandler many) {
    for (const auto& finger : fingers) {
        for (const auto& listener : finger->claimants) {
            if (hears(*listener)) call(listener->touch.*one, *finger);
        }
    }
    // The order is worked out afresh here, after the one-touch handlers, so it reflects what they
    // did to the scene. A wholly swallowed group skips that work.
    if (std::ranges::any_of(fingers, [](const auto& finger) { return !finger->swallowed; })) {
        deliverTogether(fingers, inOrder(), many);
    }
}

void Input::deliverTogether(const Fingers& fingers, const Listeners& listeners, ManyHandler many) {
    Touches touches;
    // Swallowed fingers are left out of the group, so a multi-touch handler may see fewer touches
    // than the event carried, but never an empty list.
    for (const auto& finger : fingers) {
        if (!finger->swallowed) touches.push_back(finger.get());
    }
    if (touches.empty()) return;
    for (const auto& listener : listeners) {
        if (hears(*listener)) call(listener->multiTouch.*many, touches);
    }
}

void Input::touchesBegan(const std::vector<Contact>& contacts) {
    const Listeners listeners = inOrder();
    Fingers landed;
    for (const Contact& contact : contacts) {
        // An id that is already down does not land twice; its claimants and start point stay as
        // they were.
        if (find(contact.id)) continue;
        const Ref<Finger> finger = new Finger;
        finger->id = contact.id;
        finger->position = finger->previous = finger->start = contact.position;
        fingers_.push_back(finger);
        landed.push_back(finger);
        offer(*finger, listeners);
    }
    deliverTogether(landed, listeners, &MultiTouchHandlers::began);
}

void Input::touchesMoved(const std::vector<Contact>& contacts) {
    deliver(follow(contacts), &TouchHandlers::moved, &MultiTouchHandlers::moved);
}

void Input::touchesEnded(const std::vector<Contact>& contacts) {
    deliver(lift(contacts), &TouchHandlers::ended, &MultiTouchHandlers::ended);
}

void Input::touchesCancelled(const std::vector<Contact>& contacts) {
    deliver(lift(contacts), &TouchHandlers::cancelled, &MultiTouchHandlers::cancelled);
}

// Plays the gesture on two fingers that are never put in `fingers_`, so real contacts cannot move
// or lift them. They start 100 points either side of the centre and spread in eight equal steps: a
// factor of 2 puts them at 112.5 after the first step and 200 after the last.
void Input::pinch(Vec2 centre, float factor) {
    constexpr float kReach = 100;
    constexpr int kSteps = 8;
    const Fingers fingers{new Finger, new Finger};
    const auto spread = [&](float scale) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 position = centre + Vec2{i == 0 ? -kReach : kReach, 0} * scale;
            fingers[i]->previous = std::exchange(fingers[i]->position, position);
        }
    };
    spread(1);
    for (int i = 0; i < 2; ++i) {
        fingers[i]->id = -1 - i;
        // Resets `previous` too, since the first `spread` left the default position in it and
        // `delta` would show a jump.
        fingers[i]->start = fingers[i]->previous = fingers[i]->position;
    }

    const Listeners listeners = inOrder();
    deliverTogether(fingers, listeners, &MultiTouchHandlers::began);
    for (int step = 1; step <= kSteps; ++step) {
        spread(1 + (factor - 1) * step / kSteps);
        deliverTogether(fingers, listeners, &MultiTouchHandlers::moved);
    }
    deliverTogether(fingers, listeners, &MultiTouchHandlers::ended);
}

void Input::deliverKey(int key, std::function<void(int)> KeyHandlers::*handler) {
    for (const auto& listener : inOrder()) {
        if (!hears(*listener)) continue;
        // Read before the call, because the handler may replace the handlers. It counts even when
        // this listener has no handler for the event, so one that only handles presses also stops
        // releases.
        const bool swallowed = listener->key.swallows;
        call(listener->key.*handler, key);
        if (swallowed) return;
    }
}

void Input::keyPressed(int key) {
    deliverKey(key, &KeyHandlers::pressed);
}

void Input::keyReleased(int key) {
    deliverKey(key, &KeyHandlers::released);
}

}  // namespace stage
