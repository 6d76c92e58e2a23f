// Timers, named by a target and a key, and the time scale that they share with the actions.
//
// A timer never fires in the frame in which it was made. It carries its remainder and fires several times in one
// frame when due; timers fire in the order in which they were made. Scheduling a live key changes only its interval.
// A callback may cancel or re-arm its own key. A node's timers wait while it is outside the running scene and end
// with its removal; those of any other object always run, and that object must cancel them before it dies.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace stage {

class Node;

struct Timing {
    static constexpr int kForever = -1;

    // 0 means every frame.
    float interval = 0;
    // Runs after the first one.
    int repeat = kForever;
    // Before the first run; 0 means one interval.
    float delay = 0;
};

class Scheduler {
public:
    struct Target {
        Target(Node* owner) : address(owner), node(owner) {}
        Target(const void* owner) : address(owner) {}

        const void* address;
        Node* node = nullptr;
    };

    void schedule(Target target, std::string_view key, Timing timing, std::function<void()> callback);
    void every(Target target, std::string_view key, float interval, std::function<void()> callback);
    void once(Target target, std::string_view key, float delay, std::function<void()> callback);
    void cancel(Target target, std::string_view key);
    void cancelAll(Target target);
    bool isScheduled(Target target, std::string_view key) const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // The scaled length of the current frame.
    float frameSeconds() const { return static_cast<float>(frameSeconds_); }

    // Moves the actions on, then the timers.
    void advance(double seconds);

private:
    struct Timer;

    Timer* find(const void* target, std::string_view key) const;
    void retire(Timer& timer);
    void advance(Timer& timer);

    std::vector<Ref<Timer>> timers_;
    std::unordered_map<const void*, std::vector<Timer*>> byTarget_;
    std::vector<Ref<Timer>> retired_;
    float timeScale_ = 1;
    double frameSeconds_ = 0;
};

Scheduler& scheduler();

}  // namespace stage
