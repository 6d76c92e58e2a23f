// The sauce warehouse, grey until the player unlocks it.
#pragma once

#include "world/VWObject.h"

class VWWareHouse : public VWObject {
public:
    bool init(stage::Vec2 tile);

    void unlock();
    stage::Rect getHitArea() override { return pictureArea(sprite_); }

private:
    stage::Sprite* sprite_ = nullptr;
};
