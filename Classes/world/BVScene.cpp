#include "world/BVScene.h"

#include "core/NotYet.h"

BVScene* BVScene::getInstance() {
    NOT_YET("BVScene::getInstance");
    static auto* instance = new BVScene;
    if (!instance->engineScene_) (instance->engineScene_ = new stage::Scene)->addChild(instance);
    return instance;
}

void BVScene::recoverAllShadows() {
    NOT_YET("BVScene::recoverAllShadows");
}

void BVScene::retextureFloor(const std::string&) {
    NOT_YET("BVScene::retextureFloor");
}

void BVScene::checkRecruitCustomer(float) {
    NOT_YET("BVScene::checkRecruitCustomer");
}

void BVScene::customerSick(const BVCustomerVO*) {
    NOT_YET("BVScene::customerSick");
}

void BVScene::unlockWareHouse() {
    NOT_YET("BVScene::unlockWareHouse");
}

void BVScene::setRestaurantVisible(bool) {
    NOT_YET("BVScene::setRestaurantVisible");
}

void BVScene::update(float) {
    NOT_YET("BVScene::update");
}

void BVScene::exitEditMode() {
    NOT_YET("BVScene::exitEditMode");
}

void BVScene::confirmEditMode() {
    NOT_YET("BVScene::confirmEditMode");
}

void BVScene::guideMpgGameGate() {
    NOT_YET("BVScene::guideMpgGameGate");
}

bool BVScene::focusAtFirstCustomer() {
    NOT_YET("BVScene::focusAtFirstCustomer");
    return false;
}

void BVScene::focusAtTelephone() {
    NOT_YET("BVScene::focusAtTelephone");
}
