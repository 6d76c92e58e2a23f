// The game scene: the restaurant's map and everything on it.
#pragma once

#include <string>

class BVScene {
public:
    static BVScene* getInstance();

    void hideRestaurant();
    void recoverAllShadows();
    void retextureFloor(const std::string& fileName);
    void swapPlannedZOrders(int machineId, int otherMachineId);
};
