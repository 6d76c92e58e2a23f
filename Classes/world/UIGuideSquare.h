// The tutorial's pulsing frame, with a pointing hand, around something in the world.
#pragma once

#include "engine/scene/Node.h"

class UIGuideSquare : public stage::Node {
public:
    bool init();

    // Given an object, the square moves with it for as long as that is in the world.
    void showAtRect(const stage::Rect& area, stage::Node* followed = nullptr);
    void update(float seconds) override;

private:
    stage::Node* frame_ = nullptr;
    stage::Weak<stage::Node> followed_;
    stage::Vec2 offset_;
};
