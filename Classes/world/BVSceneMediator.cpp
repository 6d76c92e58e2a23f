#include "world/BVSceneMediator.h"

#include "core/NotYet.h"

void BVSceneMediator::changeMachineIntoCrazyModelByLineX(bool, int) {
    NOT_YET("BVSceneMediator::changeMachineIntoCrazyModelByLineX");
}

BVSceneMediator* BVSceneMediator::create(BVScene* scene) {
    NOT_YET("BVSceneMediator::create");
    return instance = new BVSceneMediator(scene);
}

void BVSceneMediator::recovery() {
    NOT_YET("BVSceneMediator::recovery");
}

void BVSceneMediator::onBackground() {
    NOT_YET("BVSceneMediator::onBackground");
}

void BVSceneMediator::onForeground() {
    NOT_YET("BVSceneMediator::onForeground");
}

BVSceneMediator::BVSceneMediator(BVScene* scene) : scene_(scene), model_(nullptr) {}

void BVSceneMediator::guideUpgrade() {
    NOT_YET("BVSceneMediator::guideUpgrade");
}

void BVSceneMediator::guideCastSauces() {
    NOT_YET("BVSceneMediator::guideCastSauces");
}

void BVSceneMediator::guideSendCustomerToHospital() {
    NOT_YET("BVSceneMediator::guideSendCustomerToHospital");
}

void BVSceneMediator::raiseRestaurant() {
    NOT_YET("BVSceneMediator::raiseRestaurant");
}

void BVSceneMediator::guideSellCustomer(const BVCustomerVO*) {
    NOT_YET("BVSceneMediator::guideSellCustomer");
}

void BVSceneMediator::guideMachineUpgrade(const BVFoodMachineVO*) {
    NOT_YET("BVSceneMediator::guideMachineUpgrade");
}
