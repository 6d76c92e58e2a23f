// What takes the place of a customer who bursts: its picture shakes and swells, explodes, fades and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace stage {
class SpriteFrame;
}

class VWCustomerExplosion : public stage::Node {
public:
    static VWCustomerExplosion* create();

    void explodeFor(stage::SpriteFrame* frame, float x, float y, int depth, bool vip);

private:
    void explodePhrase2();
    void explodeEnd();
};
