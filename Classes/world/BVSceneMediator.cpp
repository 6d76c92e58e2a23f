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
