// The mini-tasks' records: a row of their table, and a task that the player is working on.
#pragma once

#include <string>

struct MiniTaskDetailVO {
    int id = 0;
    std::string key;  // names the kind, and is the key of its description
    float factorMin = 0;
    float factorMax = 0;
    std::string relatedKey;  // what the factor multiplies: "level", "population", or else 1
    int rewardFactor = 0;
    int sauceFactor = 0;  // 0: never pays in sauce
    int dailyFactor = 0;
    float dailyRewardFactor = 0;
};

struct TaskVO {
    enum RewardType : int { kCash = 0, kSauce = 1 };

    std::string key;
    int required = 0;
    int count = 0;
    bool finished = false;

    RewardType rewardType = kCash;
    int rewardNumber = 0;
    int rewardSauce = 0;  // the detailed id of the machine that makes it

    bool hasTarget = false;
    int target = 0;          // the detailed id of a first-level customer, or of a sauce machine
    std::string targetName;  // the target's resource name, or "share"
};
