#include "model/BVGameModel.h"

#include "core/NotYet.h"

BVGameModel* BVGameModel::getInstance() {
    NOT_YET("BVGameModel::getInstance");
    return nullptr;
}
