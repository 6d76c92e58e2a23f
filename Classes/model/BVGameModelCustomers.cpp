#include "core/NotYet.h"
#include "model/BVGameModel.h"

int BVGameModel::getCustomerCapacity() const {
    NOT_YET("BVGameModel::getCustomerCapacity");
    return 0;
}
