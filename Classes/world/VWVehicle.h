// A car in the street, which drives in a straight line and vanishes.
#pragma once

#include "world/VWObject.h"

class VWVehicle : public VWObject {
public:
    bool init(eDirection facing, stage::Vec2 tile);

    void move(stage::Vec2 targetTile);

private:
    void validateMoveStep();
};
