#include "features/BVChanceAdBoostModel.h"

#include "engine/scene/Scheduler.h"

BVChanceAdBoostModel* BVChanceAdBoostModel::getInstance() {
    static auto* instance = new BVChanceAdBoostModel;
    return instance;
}

void BVChanceAdBoostModel::startArragementAdChances() {
    constexpr float kCheckInterval = 60;
    stage::scheduler().every(this, "BVChanceAdBoostModelChecker", kCheckInterval, [] {});
}
