// What events carry: the small records made for the purpose, and the names of the classes that travel by pointer.
#pragma once

#include <string>
#include <vector>

#include "core/Events.h"
#include "core/UTEventValue.h"
#include "engine/base/Geometry.h"

using stage::Event;

struct BVCustomerResVO;
struct BVCustomerVO;
struct BVDailyRewardVO;
struct BVFoodMachineVO;
struct BVLineVO;
struct BVMedicalCartVO;
class IStackablePanel;
class UIDecorationLi;
class VWCheckout;
class VWCustomer;
class VWDecoration;
class VWFoodMachine;
class VWMachineSlot;
class VWObject;

struct SlotPlace {
    int lineX = 0;
    int slotY = 0;
};

// A machine that the player wants built.
struct MachineOrder {
    int lineX = 0;
    int slotY = 0;
    int detailedId = 0;
};

// Something collected, and the point on the screen from which it flies to its counter.
struct DropVO {
    float x = 0;
    float y = 0;
    int amount = 0;
    bool accountantTip = false;
};

struct HeadChatVO {
    VWObject* object = nullptr;
    std::string text;
    bool persistent = false;
    bool alwaysVisible = false;
};

struct HeadFoodVO {
    VWObject* object = nullptr;
    std::vector<std::string> foods;
    bool persistent = false;
};

struct CustomerHeadFoodVO {
    VWObject* object = nullptr;
    std::vector<std::string> foods;
    std::vector<std::string> greyed;
    std::vector<std::string> preparing;
    bool persistent = false;
    int seconds = 0;
};

struct BubbleTimeVO {
    int machineId = 0;
    int seconds = 0;
};
