// The base of everything that changes a node over time. A game's own action overrides `begin` and `step`.
#pragma once

#include "engine/base/Object.h"

namespace stage {

class Node;

// Durations are floats and frames are sums of doubles; an end this near counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

class Action : public Object {
public:
    explicit Action(double duration = 0) { setDuration(duration); }

    // Seconds; infinite for one that repeats forever.
    double duration() const { return duration_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }

    // Whoever plays the action calls `start`, then `seek` any number of times, then `finish`; and may do so again.
    void start(Node& target);
    // An easing that overshoots asks for times below 0 and above the duration.
    virtual void seek(double seconds);
    virtual void finish() { step(1); }

protected:
    void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Takes the start values from target().
    virtual void begin() {}
    // Shows the state at the fraction `t` of the duration. The last call has t = 1.
    virtual void step(float /*t*/) {}

private:
    friend class ActionRunner;

    double duration_ = 0;
    Node* target_ = nullptr;
    int tag_ = -1;
    // Tells one run from the next; 0 while no node runs this action directly.
    unsigned long ticket_ = 0;
};

}  // namespace stage
