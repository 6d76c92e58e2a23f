#include "features/BVIAPModel.h"

#include "core/NotYet.h"

BVIAPModel* BVIAPModel::getInstance() {
    NOT_YET("BVIAPModel::getInstance");
    static auto* instance = new BVIAPModel;
    return instance;
}

BVIAPModel::BVIAPModel() = default;
