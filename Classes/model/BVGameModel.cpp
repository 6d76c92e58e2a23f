#include "model/BVGameModel.h"

#include "core/NotYet.h"

BVGameModel* BVGameModel::getInstance() {
    NOT_YET("BVGameModel::getInstance");
    return nullptr;
}

void BVGameModel::adBoostService(int) {
    NOT_YET("BVGameModel::adBoostService");
}

int BVGameModel::addExtValue(int, const std::string&, int) {
    NOT_YET("BVGameModel::addExtValue");
    return 0;
}

void BVGameModel::advanceMission(BVMissionVO::Type) {
    NOT_YET("BVGameModel::advanceMission");
}

bool BVGameModel::doesOwnNpc(const std::string&) const {
    NOT_YET("BVGameModel::doesOwnNpc");
    return false;
}

BVExtVO* BVGameModel::getExtData(int) {
    NOT_YET("BVGameModel::getExtData");
    return nullptr;
}

int BVGameModel::getExtValue(int, const std::string&, int) const {
    NOT_YET("BVGameModel::getExtValue");
    return 0;
}

bool BVGameModel::isAdBoostService(int) const {
    NOT_YET("BVGameModel::isAdBoostService");
    return false;
}

bool BVGameModel::modifyExtData(const BVExtVO*) {
    NOT_YET("BVGameModel::modifyExtData");
    return false;
}

bool BVGameModel::saveRestaurantData(bool) {
    NOT_YET("BVGameModel::saveRestaurantData");
    return false;
}

void BVGameModel::setCash(std::int64_t, bool) {
    NOT_YET("BVGameModel::setCash");
}

bool BVGameModel::setExtValue(int, const std::string&, int) {
    NOT_YET("BVGameModel::setExtValue");
    return false;
}

void BVGameModel::setRenqi(std::int64_t) {
    NOT_YET("BVGameModel::setRenqi");
}
