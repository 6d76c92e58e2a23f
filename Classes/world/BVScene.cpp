#include "world/BVScene.h"

#include "core/NotYet.h"

BVScene* BVScene::getInstance() {
    NOT_YET("BVScene::getInstance");
    static auto* instance = new BVScene;
    return instance;
}

void BVScene::hideRestaurant() {
    NOT_YET("BVScene::hideRestaurant");
}

void BVScene::recoverAllShadows() {
    NOT_YET("BVScene::recoverAllShadows");
}

void BVScene::retextureFloor(const std::string&) {
    NOT_YET("BVScene::retextureFloor");
}

void BVScene::swapPlannedZOrders(int, int) {
    NOT_YET("BVScene::swapPlannedZOrders");
}

void BVScene::checkRecruitCustomer(float) {
    NOT_YET("BVScene::checkRecruitCustomer");
}

void BVScene::customerSick(BVCustomerVO*) {
    NOT_YET("BVScene::customerSick");
}

void BVScene::unlockWareHouse() {
    NOT_YET("BVScene::unlockWareHouse");
}

stage::Scene* BVScene::engineScene() {
    NOT_YET("BVScene::engineScene");
    static auto* scene = new stage::Scene;
    if (!parent()) scene->addChild(this);
    return scene;
}
