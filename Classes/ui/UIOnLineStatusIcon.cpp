/*
 * Stacks three pictures in one place and shows the one whose index is the current state. An upload
 * covers the state for a while without changing state_, so the timer can bring back whatever
 * state_ holds when it fires.
 */
#include "ui/UIOnLineStatusIcon.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr const char* kUploadKey = "UIOnLineStatusIcon";
constexpr float kUploadSeconds = 30;

}  // namespace

bool UIOnLineStatusIcon::init() {
    const auto addPicture = [this](const char* frame) {
        return ui::addSprite(this, {.frame = frame, .anchor = anchor::kTopLeft});
    };
    // The order must match UIOnlineStatus. The third picture starts with the offline frame, which
    // the endless animation below replaces.
    pictures_ = {addPicture("online_status_connected"), addPicture("offline_status"), addPicture("offline_status")};
    setSize(pictures_[kOffline]->size());
    for (Node* picture : pictures_) {
        picture->setY(size().height);
        picture->setVisible(false);
    }
    pictures_[kUploading]->run(act::forever(act::animate(BVResUtil::getAnimation("online_status_%d", 1, 3))));
    return true;
}

void UIOnLineStatusIcon::setState(UIOnlineStatus state) {
    unschedule(kUploadKey);
    state_ = state;
    showPicture(state);
}

void UIOnLineStatusIcon::playUploadAnimate() {
    showPicture(kUploading);
    // A repeated call starts the wait again: calls at 0 and 20 seconds end the animation at 50.
    unschedule(kUploadKey);
    scheduleOnce(kUploadKey, kUploadSeconds, [this] { showPicture(state_); });
}

void UIOnLineStatusIcon::showPicture(UIOnlineStatus state) {
    for (Node* picture : pictures_) picture->setVisible(picture == pictures_[state]);
}
