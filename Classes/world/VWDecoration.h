// A piece of furnishing on the map, still or animated, in the variant that the player has chosen.
#pragma once

#include "world/VWObject.h"

struct BVDecorationVO;

class VWDecoration : public VWObject {
public:
    // The record belongs to the map.
    bool init(BVDecorationVO* record);

    void setMutantId(int mutantId);
    void validateMutantId();
    int numMutations();
    stage::Rect getHitArea() override { return pictureArea(sprite_); }

    BVDecorationVO* decorationVO = nullptr;

private:
    stage::Sprite* sprite_ = nullptr;
    int numMutations_ = 0;  // until counted
};
