// The little factory that bottles renqi: empty bottles ride in from the right, are filled, and leave to the left.
#pragma once

#include "engine/render/Sprite.h"

class UIOilSpecAnim : public stage::Node {
public:
    bool init();
};

class UIBottle : public stage::Sprite {
public:
    static constexpr int kSlots = 6;

    bool init();
    // Starts one slot to the left of that one, and rides round for ever.
    void beginWithIndex(int index);

private:
    void runOnce();

    int slot_ = 0;
};

class UIConveyorBelt : public stage::Node {
public:
    bool init();
};
