// The owner of the bubbles that would offer an advertisement over a decoration or a building site. This edition offers
// none: the periodic check finds nothing to do, and there is never a bubble to remove.
#pragma once

class BVChanceAdBoostModel {
public:
    static BVChanceAdBoostModel* getInstance();

    void startArragementAdChances();
    void removeBuildingAdBubble(int /*lineX*/, int /*slotY*/) {}

private:
    BVChanceAdBoostModel() = default;
};
