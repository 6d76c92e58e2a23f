/*
 * Gives each delayed call a key made of its id and name, under which both the scheduler and
 * pending_ know it. start fills both, then either fire or stop removes the entry and releases the
 * id. Ids are used again, so one is good only while its timer is pending.
 */
#include "core/BVTimer.h"

#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"

namespace {

std::string keyOf(long id, const std::string& name) {
    return stage::format("TIMER-%ld-%s", id, name);
}

}  // namespace

BVTimer* BVTimer::getInstance() {
    static auto* instance = new BVTimer;
    return instance;
}

long BVTimer::start(const std::function<void()>& onStart, std::function<void()> onEnd, float seconds,
                    const std::string& name) {
    onStart();
    const long id = takeId();
    const std::string key = keyOf(id, name);
    pending_[key] = {std::move(onEnd), ++started_};
    stage::scheduler().once(this, key, seconds, [this, id, key] { fire(id, key); });
    return id;
}

void BVTimer::stop(long id, const std::string& name) {
    const std::string key = keyOf(id, name);
    stage::scheduler().cancel(this, key);
    // Freed only if the timer was pending: a second stop would otherwise release the id twice, and
    // two timers could share it.
    if (pending_.erase(key) > 0) freeId(id);
}

long BVTimer::after(float seconds, const std::string& name, std::function<void()> onEnd) {
    return getInstance()->start([] {}, std::move(onEnd), seconds, name);
}

long BVTimer::takeId() {
    if (freeIds_.empty()) return nextId_++;
    const long id = freeIds_.back();
    freeIds_.pop_back();
    return id;
}

void BVTimer::freeId(long id) {
    // With nextId_ at 5, freeing 4 lowers the counter to 4, while freeing 2 puts it on the list.
    if (id == nextId_ - 1) {
        nextId_ = id;
    } else {
        freeIds_.push_back(id);
    }
}

void BVTimer::fire(long id, const std::string& key) {
    // A copy, since onEnd may stop this timer and so erase the entry.
    const Pending fired = pending_.at(key);
    fired.onEnd();

    // The callable may have stopped its own timer, and even started another that got the same key.
    const auto now = pending_.find(key);
    if (now == pending_.end() || now->second.serial != fired.serial) return;
    pending_.erase(now);
    freeId(id);
}
