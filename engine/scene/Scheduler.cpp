/*
 * Keeps timers in two structures: a list in order of creation, which owns them, and an index by
 * target address, which finds them by key. Scheduling adds to both, while cancelling takes a timer
 * out of the index at once and only marks it dead in the list. So the list keeps its shape while
 * callbacks run. Each frame moves the actions, sweeps the timers that existed at its start, and
 * then drops the dead ones.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"

namespace stage {

struct Scheduler::Timer : Object {
    explicit Timer(Target owner) : target(owner) {}

    Target target;
    Timing timing;
    double elapsed = 0;
    bool live = true;
    std::string key;
    std::function<void()> callback;
};

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

void Scheduler::schedule(Target target, std::string_view key, Timing timing, std::function<void()> callback) {
    if (Timer* live = find(target.address, key)) {
        live->timing.interval = timing.interval;
        return;
    }
    auto* timer = new Timer(target);
    timer->timing = timing;
    timer->key = key;
    timer->callback = std::move(callback);
    timers_.emplace_back(timer);
    byTarget_[target.address].push_back(timer);
    if (target.node) target.node->everScheduled_ = true;
}

void Scheduler::every(Target target, std::string_view key, float interval, std::function<void()> callback) {
    schedule(target, key, {.interval = interval}, std::move(callback));
}

void Scheduler::once(Target target, std::string_view key, float delay, std::function<void()> callback) {
    schedule(target, key, {.repeat = 0, .delay = delay}, std::move(callback));
}

void Scheduler::cancel(Target target, std::string_view key) {
    if (Timer* timer = find(target.address, key)) retire(*timer);
}

void Scheduler::cancelAll(Target target) {
    const auto found = byTarget_.find(target.address);
    if (found == byTarget_.end()) return;
    for (Timer* timer : found->second) timer->live = false;
    byTarget_.erase(found);
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return find(target.address, key) != nullptr;
}

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    const auto timers = byTarget_.find(target);
    if (timers == byTarget_.end()) return nullptr;
    const auto found = std::ranges::find(timers->second, key, &Timer::key);
    return found == timers->second.end() ? nullptr : *found;
}

// The timer must still be live: its target's entry in the index is used without a check that it
// exists.
void Scheduler::retire(Timer& timer) {
    timer.live = false;
    const auto siblings = byTarget_.find(timer.target.address);
    std::erase(siblings->second, &timer);
    if (siblings->second.empty()) byTarget_.erase(siblings);
}

void Scheduler::advance(double seconds) {
    frameSeconds_ = seconds * timeScale_;
    // Counted before the actions run, so timers made by them or by a callback wait for the next
    // frame. The sweep goes by index because such an addition may move the vector's storage.
    const std::size_t existing = timers_.size();
    actionRunner().advance(frameSeconds_);
    for (std::size_t i = 0; i < existing; ++i) advance(*timers_[i]);

    // A callback may own the last reference to something whose destructor schedules, so it dies after the sweep.
    for (auto& timer : timers_) {
        if (!timer->live) retired_.push_back(std::move(timer));
    }
    if (retired_.empty()) return;
    std::erase_if(timers_, [](const auto& timer) { return !timer; });
    retired_.clear();
}

void Scheduler::advance(Timer& timer) {
    // `live` comes first, so the node of a cancelled timer is not touched. Time outside the
    // running scene is not counted.
    const auto mayRun = [&] { return timer.live && (!timer.target.node || timer.target.node->isRunning()); };
    if (!mayRun()) return;
    timer.elapsed += frameSeconds_;
    do {
        Timing& timing = timer.timing;
        const double wait = timing.delay > 0 ? timing.delay : timing.interval;
        if (timer.elapsed + kTimeTolerance < wait) return;
        // With an interval of 0.1, a frame of 0.25 fires twice and carries 0.05 over.
        timer.elapsed = wait > 0 ? timer.elapsed - wait : 0;
        timing.delay = 0;
        // Retired before its last callback, so that the callback finds the key free and can
        // schedule it again.
        if (timing.repeat == 0) retire(timer);
        if (timing.repeat > 0) --timing.repeat;
        timer.callback();
    } while (mayRun() && timer.timing.interval > 0);
}

}  // namespace stage
