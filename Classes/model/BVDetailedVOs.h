// The rows of the read-only game data. A row describes one kind of thing at one level; its id is
// kind * 1000 + level, so the next level of a kind is id + 1.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int kIdsPerKind = 1000;
inline constexpr int kTopLevel = 5;
inline constexpr int kFirstSauceMachineId = 100000;

constexpr int kindOf(int detailedId) {
    return detailedId / kIdsPerKind;
}
constexpr int levelOf(int detailedId) {
    return detailedId % kIdsPerKind;
}
constexpr int detailedIdOf(int kind, int level) {
    return kind * kIdsPerKind + level;
}
constexpr bool isSauceMachineId(int detailedId) {
    return detailedId >= kFirstSauceMachineId;
}

struct BVDetailedFoodMachineVO {
    int id = 0;
    int type = 0;
    int level = 0;
    std::string resId;
    std::string foodResId;  // for a sauce machine, the sauce's name
    int buildPrice = 0;
    int buildDuration = 0;
};

// One effect that a sauce has on the line it is put on.
struct SauceFact {
    std::string buffName;
    double buffFactor = 0;
};

struct BVDetailedSauceMachineVO : BVDetailedFoodMachineVO {
    int productionRate = 0;  // seconds for one unit of sauce
    int speedUpNeeds = 0;    // renqi
    std::vector<SauceFact> buffs;
};

struct BVDetailedCustomerVO {
    int id = 0;
    int type = 0;
    int level = 0;
    std::string resId;
    float plateX = 0;
    float plateY = 0;
    std::array<int, 5> reqs{};  // the wanted foods as machine ids; 0 asks for nothing
    int hungryCD = 0;
    int checkoutDuration = 0;
    int expMax = 0;
    int sellPrice = 0;
    int orderEarn = 0;
};

// What the booth asks and offers for recruits of one customer kind.
struct BVDetailedCustomerResVO {
    int id = 0;  // the customer kind
    int buyPrice = 0;
    int maxBuyPrice = 0;
    int harvest = 0;
    int maxHarvest = 0;
    int brainWashingDuration = 0;
};

struct BVDetailedLineVO {
    int id = 0;
    std::string resId;
    int buildPrice = 0;
    int buildDuration = 0;
};

// A restaurant level: what it takes and costs to leave it for the next.
struct BVDetailedLevelVO {
    int id = 0;
    int conditionCustomerType = 0;
    int conditionCustomerNum = 0;
    int conditionNumFood = 0;
    int conditionNumMachine = 0;
    int conditionNumHappy = 0;
    int buildPrice = 0;
    int maxLines = 0;
};

struct BVDecorationPriceVO {
    std::string resId;
    int mutantId = 0;
    int cashPrice = 0;
    int oilPrice = 0;
};

struct BVMedicalCartDetail {
    int id = 0;
    std::string resId;
    float offsetX = 0;
    float offsetY = 0;
    std::string secureType;  // the sickness numbers it treats, separated by spaces
    float secureRate = 0;
    int buildPrice = 0;
    int buildDuration = 0;
    int securePrice = 0;
    int secureTime = 0;
    int customerPosture = 0;
    float customerPosX = 0;
    float customerPosY = 0;
    float lineOffsetX = 0;
    float lineOffsetY = 0;
};

struct TVManRewardInfo {
    int times = 0;
    int reward = 0;
    int bonus = 0;
};

// One way into the board game: the cash the player starts with and the tickets it costs.
struct MPGGER {
    int cash = 0;
    int ticket = 0;
};

struct MpgTicketConfig {
    int dropAmountExplode = 0;
    int dropAmount = 0;
};
