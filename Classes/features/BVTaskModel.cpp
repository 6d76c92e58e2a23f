#include "features/BVTaskModel.h"

#include "core/NotYet.h"

BVTaskModel* BVTaskModel::getInstance() {
    NOT_YET("BVTaskModel::getInstance");
    static auto* instance = new BVTaskModel;
    return instance;
}

void BVTaskModel::addTaskCountByKey(const std::string&, int) {
    NOT_YET("BVTaskModel::addTaskCountByKey");
}

void BVTaskModel::recurit_customer(int, int) {
    NOT_YET("BVTaskModel::recurit_customer");
}

void BVTaskModel::statifySpecificCustomer(int, int) {
    NOT_YET("BVTaskModel::statifySpecificCustomer");
}
