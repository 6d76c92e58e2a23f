#include "core/NotYet.h"
#include "world/BVSceneMediator.h"

void BVSceneMediator::showRealNameVerifyPanel() {
    NOT_YET("BVSceneMediator::showRealNameVerifyPanel");
}

void BVSceneMediator::stopPlayTimeLimitChecker() {
    NOT_YET("BVSceneMediator::stopPlayTimeLimitChecker");
}

void BVSceneMediator::checkRealName() {
    NOT_YET("BVSceneMediator::checkRealName");
}
