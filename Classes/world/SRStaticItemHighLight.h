// The flat shapes that mark a machine's place while it is moved. Each is one node that the whole process shares, so
// take it off its parent before adding it to another.
#pragma once

#include "world/Acts.h"

namespace stage {
class DrawNode;
}

class SRStaticItemHighLight {
public:
    SRStaticItemHighLight() = delete;

    static stage::DrawNode* getGreenPeace();
    static stage::DrawNode* getRedPeace();
    static stage::DrawNode* getShadowPeace();
    // The corner of the footprint's box that lies in that direction.
    static stage::DrawNode* getDirectionPeace(eDirection direction);
};
