/*
 * Copies the object's position plus the offset on each update, and stays put once the object is
 * gone or not running.
 */
#include "world/UIOnSyncSceneBase.h"

#include "world/VWObject.h"

void UIOnSyncSceneBase::follow(VWObject* object, float height) {
    followed_ = object;
    offset_ = {0, height};
    setPosition(object->position() + offset_);
    setUpdating(true);
}

void UIOnSyncSceneBase::update(float /*seconds*/) {
    if (followed_ && followed_->isRunning()) setPosition(followed_->position() + offset_);
}
