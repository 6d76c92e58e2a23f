// The bubbles that offer an advertisement over a decoration or a building site. The offers are ready, but this edition
// makes none: the periodic check runs neither.
#pragma once

#include <map>

#include "engine/scene/Node.h"

class VWFoodMachine;

class BVChanceAdBoostModel {
public:
    static BVChanceAdBoostModel* getInstance();

    void startArragementAdChances();

    // Puts a bubble over a random decoration, for a variant that is neither owned nor was advertised in the last day.
    void checkIfNeedToPromoptDecAds();
    // No rule picks a building, so nothing in the game fills the two fields below.
    void checkIfNeedToPromoptBuildingAds() {}
    void onClickBuildingBubble();
    void removeBuildingAdBubble(int lineX, int slotY);

    static int placeOf(int lineX, int slotY) { return lineX * 100 + slotY; }

    stage::Weak<VWFoodMachine> offeredBuilding;
    std::map<int, stage::Weak<stage::Node>> buildingBubbles;  // by `placeOf`

private:
    BVChanceAdBoostModel() = default;
};
