// Touches and keys, and the listeners that receive them.
//
// A new touch is offered to the one-touch listeners: those of negative priority, those on nodes from the topmost
// drawn downwards, then those of positive priority. What none of them swallows goes to the multi-touch listeners.
// A listener on a node hears only while the node is in the running scene, hidden or not, and ends with its removal.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace stage {

class Node;

// One finger, from its landing to its lifting. Positions are in design points from the screen's bottom left.
class Touch : public Object {
public:
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

using Touches = std::vector<Touch*>;

inline constexpr int kKeyBack = 6;

struct TouchHandlers {
    // True claims the touch; only then do the other three follow.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    // A claimed touch is offered to nobody else.
    bool swallows = false;
};

struct MultiTouchHandlers {
    std::function<void(const Touches&)> began;
    std::function<void(const Touches&)> moved;
    std::function<void(const Touches&)> ended;
    std::function<void(const Touches&)> cancelled;
};

struct KeyHandlers {
    std::function<void(int key)> pressed;
    std::function<void(int key)> released;
    // No listener further down hears the key.
    bool swallows = false;
};

// Made by the three `listenTo` functions, each of which fills one set of handlers.
class InputListener : public Object {
public:
    TouchHandlers touch;
    MultiTouchHandlers multiTouch;
    KeyHandlers key;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Final, and harmless when repeated.
    void remove();

private:
    friend class Input;

    Weak<Node> node_;
    int priority_ = 0;
    bool enabled_ = true;
    bool removed_ = false;
};

// The node owns the listener; keep it in a Ref to enable or disable it later.
InputListener* listenToTouch(Node* node, TouchHandlers handlers);
InputListener* listenToMultiTouch(Node* node, MultiTouchHandlers handlers);
InputListener* listenToKeys(Node* node, KeyHandlers handlers);
// Belongs to no node, and hears in every scene until it is removed.
InputListener* listenToTouchAtPriority(int priority, TouchHandlers handlers);
void removeInputListeners(Node* node, bool withDescendants);

// Where the window, or a test, feeds the player's input in.
class Input {
public:
    struct Contact {
        int id = 0;
        Vec2 position;
    };

    void touchesBegan(const std::vector<Contact>& contacts);
    void touchesMoved(const std::vector<Contact>& contacts);
    void touchesEnded(const std::vector<Contact>& contacts);
    void touchesCancelled(const std::vector<Contact>& contacts);
    // A whole two-finger gesture that spreads by `factor`. Only multi-touch listeners hear it, so it presses nothing.
    void pinch(Vec2 centre, float factor);
    void keyPressed(int key);
    void keyReleased(int key);

    InputListener* add(Node* node, int priority);
    void remove(InputListener& listener);

private:
    using Listeners = std::vector<Ref<InputListener>>;
    using OneHandler = std::function<void(Touch&)> TouchHandlers::*;
    using ManyHandler = std::function<void(const Touches&)> MultiTouchHandlers::*;

    struct Finger : Touch {
        Listeners claimants;
        bool swallowed = false;
    };
    using Fingers = std::vector<Ref<Finger>>;

    static bool hears(const InputListener& listener);
    Listeners inOrder() const;
    Finger* find(int id) const;
    Fingers follow(const std::vector<Contact>& contacts) const;
    Fingers lift(const std::vector<Contact>& contacts);
    void offer(Finger& finger, const Listeners& listeners);
    void deliver(const Fingers& fingers, OneHandler one, ManyHandler many);
    void deliverTogether(const Fingers& fingers, const Listeners& listeners, ManyHandler many);
    void deliverKey(int key, std::function<void(int)> KeyHandlers::*handler);

    Listeners prioritised_;
    Fingers fingers_;
};

Input& input();

}  // namespace stage
