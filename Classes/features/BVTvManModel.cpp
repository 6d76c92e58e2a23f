#include "features/BVTvManModel.h"

#include "core/NotYet.h"

BVTvManModel* BVTvManModel::getInstance() {
    NOT_YET("BVTvManModel::getInstance");
    static auto* instance = new BVTvManModel;
    return instance;
}

bool BVTvManModel::isTVWatchable() {
    NOT_YET("BVTvManModel::isTVWatchable");
    return false;
}

int BVTvManModel::getLeftProgramsToday() const {
    NOT_YET("BVTvManModel::getLeftProgramsToday");
    return 0;
}

void BVTvManModel::watchBegin() {
    NOT_YET("BVTvManModel::watchBegin");
}
