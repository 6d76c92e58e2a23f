// A machine place without a machine: an empty floor to build on, or a locked one that shows its number.
#pragma once

#include "world/VWObject.h"

class VWSlotNum;

class VWMachineSlot : public VWObject {
public:
    bool init(int line, int slot);

    void setLocked();
    void setUnlocked();
    void highLight(bool on);

    bool canClick() const;
    // The slot that a tap on this one selects: itself, or the next of its line to be bought.
    int preferUnlockSlotY() const;
    stage::Rect getHitArea() override;

    int lineX = 0;  // kSauceLineX beside the warehouse
    int slotY = 0;

private:
    void highLightLoop();

    stage::Node* container_ = nullptr;
    stage::Sprite* floor_ = nullptr;
    VWSlotNum* number_ = nullptr;
    stage::Sprite* highLight_ = nullptr;
};
