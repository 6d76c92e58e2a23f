#include "features/BVChanceAdBoostModel.h"

#include "core/NotYet.h"

BVChanceAdBoostModel* BVChanceAdBoostModel::getInstance() {
    static auto* instance = new BVChanceAdBoostModel();
    return instance;
}

void BVChanceAdBoostModel::removeBuildingAdBubble(int, int) {
    NOT_YET("BVChanceAdBoostModel::removeBuildingAdBubble");
}
