// A food or sauce machine on its slot: idle, working or boosted, under a build tower while it is built, and outlined
// while the player drags machines about.
#pragma once

#include <string>
#include <vector>

#include "world/VWObject.h"

struct BVFoodMachineVO;
class VWManufacturer;

class VWFoodMachine : public VWObject {
public:
    // What `showColor` lays over the machine.
    enum StatusColor : int { kDragged = 0, kDropTarget = 1, kNoStatus = 3 };

    ~VWFoodMachine() override;
    // Fails for a machine that the game data lacks.
    bool init(BVFoodMachineVO* record);

    stage::Rect getHitArea() override;
    void setDirection(eDirection facing) { direction = facing; }

    void setAct(eFoodMachineAct act);
    eFoodMachineAct shownAct() const { return shownAct_; }
    // The look of a boosted line; sauce machines never take it.
    void enterCrazyMode();
    void exitCrazyMode();
    bool isCrazy() const { return crazy_; }

    void startBuilding();
    void startUpgrade();
    void validateIsBuilding();
    void finishBuilding();
    // A tower lifts it away, and then it leaves its parent.
    void startRemove();

    void showHeadProduct();
    void headChat(std::vector<std::string> foods, bool persistent);
    void hideChat();
    // Until a sauce machine's next unit.
    void setTime(unsigned long seconds);

    void showStroke(stage::Color color);
    void hideStroke();
    void showColor(int kind);

    BVFoodMachineVO* machineVO = nullptr;

private:
    void VWFoodMachineSetShader(const std::string& name);
    void showRainbow();
    void showNormal();
    void addTower();
    void setTowerWindow(bool refresh);
    void hideUnderTower();
    void finishRemove() { removeFromParent(); }

    stage::Node* container_ = nullptr;
    stage::Sprite* machine_ = nullptr;
    stage::Weak<VWManufacturer> tower_;
    eFoodMachineAct shownAct_ = MACHINE_ACT_IDLE;
    eFoodMachineAct requestedAct_ = MACHINE_ACT_IDLE;
    bool crazy_ = false;
};
