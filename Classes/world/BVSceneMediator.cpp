#include "world/BVSceneMediator.h"

#include "core/NotYet.h"

void BVSceneMediator::changeMachineIntoCrazyModelByLineX(bool, int) {
    NOT_YET("BVSceneMediator::changeMachineIntoCrazyModelByLineX");
}

void BVSceneMediator::showRealNameVerifyPanel() {
    NOT_YET("BVSceneMediator::showRealNameVerifyPanel");
}

void BVSceneMediator::stopPlayTimeLimitChecker() {
    NOT_YET("BVSceneMediator::stopPlayTimeLimitChecker");
}

BVSceneMediator* BVSceneMediator::create(BVScene*) {
    NOT_YET("BVSceneMediator::create");
    return instance = new BVSceneMediator;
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
