/*
 * Frames an area with a pulsing border and a hand, and moves along with an object if one is given.
 */
#include "world/UIGuideSquare.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "ui/UIHints.h"

using namespace stage;

bool UIGuideSquare::init() {
    frame_ = BVResUtil::getS9Sprite("s9GuideSquare");
    addChild(frame_);
    auto* hand = make_auto<UIHand>();
    hand->setScale(0.8f);
    addChild(hand);
    return true;
}

void UIGuideSquare::showAtRect(const Rect& area, Node* followed) {
    setPosition(area.centre());
    frame_->setSize(area.size());
    // A second call would otherwise stack another endless pulse on the first.
    frame_->stopAllActions();
    frame_->run(act::forever(act::eased(ease::backInOut, act::sequence({act::scaleTo(1, 1.2f), act::scaleTo(1, 1)}))));

    followed_ = followed;
    // Keeps the gap between the area's centre and the object: centre (100, 80) and object (90, 50)
    // give (10, 30), which update adds back.
    if (followed) offset_ = position() - followed->position();
    setUpdating(followed != nullptr);
}

void UIGuideSquare::update(float /*seconds*/) {
    if (followed_ && followed_->parent()) {
        setPosition(followed_->position() + offset_);
    } else {
        // The object is gone or off its parent: the square stays put until showAtRect is called
        // again.
        setUpdating(false);
    }
}
