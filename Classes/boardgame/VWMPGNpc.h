// The character on the restaurant's map who is the gate to the board game.
#pragma once

#include "world/VWObject.h"

class VWMPGNpc : public VWObject {
public:
    bool init(stage::Vec2 tile);

    // Empty while the gate is hidden, so that it cannot be tapped.
    stage::Rect getHitArea() override { return isVisible() ? pictureArea(body_) : stage::Rect(); }

private:
    stage::Sprite* body_ = nullptr;
};
