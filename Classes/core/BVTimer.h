// Delayed one-shot calls on the engine's scheduler, each known by an id and a name.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class BVTimer {
public:
    static BVTimer* getInstance();

    // Runs `onStart` at once and `onEnd` after the delay. An `onEnd` that uses a node is wrapped in `whileAlive`.
    long start(const std::function<void()>& onStart, std::function<void()> onEnd, float seconds,
               const std::string& name);
    void stop(long id, const std::string& name);

    // `start` for the usual caller, who has nothing to do at once.
    static long after(float seconds, const std::string& name, std::function<void()> onEnd);

private:
    struct Pending {
        std::function<void()> onEnd;
        long serial = 0;
    };

    long takeId();
    void freeId(long id);
    void fire(long id, const std::string& key);

    std::unordered_map<std::string, Pending> pending_;
    std::vector<long> freeIds_;
    long nextId_ = 0;
    long started_ = 0;
};
