/*
 * Lays a button of the same size over an endlessly animated picture; a tap hides the whole node
 * and then runs the callback, if one is set.
 */
#include "world/VWAdBubble.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/widgets/Button.h"

using namespace stage;

bool VWAdBubble::init() {
    constexpr int kLastFrame = 11;
    Sprite* bubble = Sprite::fromFrame("hacker_bubble_0");
    bubble->setAnchor(anchor::kTopLeft);
    bubble->run(act::forever(act::animate(BVResUtil::getAnimation("hacker_bubble_%d", 0.1f, kLastFrame))));
    addChild(bubble);

    Button* button = Button::fromFrames("online_status_button");
    button->setAnchor(anchor::kTopLeft);
    button->setSize(bubble->size());
    button->setOnClick([this] { onClickBubble(); });
    addChild(button);
    return true;
}

void VWAdBubble::onClickBubble() {
    // Hiding comes first, so a callback may show the bubble again.
    setVisible(false);
    if (callback_) callback_();
}
