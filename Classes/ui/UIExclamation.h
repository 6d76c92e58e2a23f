// A mark at the screen's edge that points at a tile while that is out of view. A tap on it takes the camera there.
#pragma once

#include "engine/scene/Node.h"

namespace stage {
class Touch;
}

class UIExclamation : public stage::Node {
public:
    bool init();

    // The HUD takes the mark away five seconds later.
    void pointTo(stage::Vec2 tile);
    void update(float seconds) override;

private:
    bool onTouchBegan(const stage::Touch& touch);

    stage::Node* arrowHolder_ = nullptr;
    stage::Vec2 tile_;
    stage::Vec2 mapPoint_;
};
