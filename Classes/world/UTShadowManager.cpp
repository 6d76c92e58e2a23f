#include "world/UTShadowManager.h"

#include "core/NotYet.h"

UTShadowManager* UTShadowManager::getInstance() {
    NOT_YET("UTShadowManager::getInstance");
    static auto* instance = new UTShadowManager;
    return instance;
}

void UTShadowManager::startScheduler() {
    NOT_YET("UTShadowManager::startScheduler");
}

void UTShadowManager::clean() {
    NOT_YET("UTShadowManager::clean");
}
