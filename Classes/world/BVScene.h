// The game scene: the restaurant's map and everything on it.
#pragma once

#include <string>

struct BVCustomerVO;

class BVScene {
public:
    static BVScene* getInstance();

    void checkRecruitCustomer(float seconds);
    void customerSick(BVCustomerVO* customer);
    void unlockWareHouse();
    void hideRestaurant();
    void recoverAllShadows();
    void retextureFloor(const std::string& fileName);
    void swapPlannedZOrders(int machineId, int otherMachineId);
};
