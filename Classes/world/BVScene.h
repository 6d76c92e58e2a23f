// The game scene: the restaurant's map and everything on it.
#pragma once

#include <string>

#include "engine/scene/Node.h"

struct BVCustomerVO;

class BVScene : public stage::Layer {
public:
    static BVScene* getInstance();

    // The scene that holds this layer, and that the application runs.
    stage::Scene* engineScene();

    void checkRecruitCustomer(float seconds);
    void customerSick(BVCustomerVO* customer);
    void unlockWareHouse();
    void hideRestaurant();
    void recoverAllShadows();
    void retextureFloor(const std::string& fileName);
    void swapPlannedZOrders(int machineId, int otherMachineId);
};
