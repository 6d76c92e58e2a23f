#include "features/BVChanceAdBoostModel.h"

BVChanceAdBoostModel* BVChanceAdBoostModel::getInstance() {
    static auto* instance = new BVChanceAdBoostModel();
    return instance;
}
