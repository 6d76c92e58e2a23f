// A coin, a drop of renqi or a ticket that has fallen out of the world and waits to be collected.
#pragma once

#include "engine/render/Sprite.h"
#include "world/DropType.h"

class UIDrop : public stage::Sprite {
public:
    // Lands near the point, and with a delay stays unseen for that long. Fails for an unknown kind.
    bool init(eDropType dropKind, int dropAmount, float x, float y, float delay, bool tip);

    bool hitTest(stage::Vec2 point) const { return boundingBox().contains(point); }

    eDropType kind = DROP_COIN;
    int amount = 0;
    bool accountantTip = false;
};
