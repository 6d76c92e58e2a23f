// The pantry at the back of a line's place; it lights up once the line is built.
#pragma once

#include "world/VWObject.h"

class VWPantry : public VWObject {
public:
    static VWPantry* create(int lineX);
    bool init(int lineX) { return initFromLine(lineX); }
    bool initFromLine(int lineX);

    void setLineAvailable(bool available);
    stage::Rect getHitArea() override { return pictureArea(sprite_); }

private:
    stage::Sprite* sprite_ = nullptr;
};
