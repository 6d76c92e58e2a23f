// Shows the rewarded advertisement that boosts a booth, and counts its views by booth and by the device's day.
#pragma once

#include <functional>
#include <string>

class BVAdBoostModel {
public:
    static BVAdBoostModel* getInstance();
    static std::string buildFieldName(const std::string& base, int booth);

    // The daily limit binds only a caller who asks.
    bool isAdWatchable(int booth);

    // `onReward` runs shortly after the reward is earned; wrap one that uses a node in `whileAlive`.
    void watchBegin(int booth, std::function<void()> onReward);
    void watchResult(bool earned);
    void watchFinish();

private:
    BVAdBoostModel() = default;

    int booth_ = 0;
    std::function<void()> onReward_;
};
