// A finished machine beside its next level. Here the player upgrades it, sells it or speeds its sauce up.
#pragma once

#include "ui/UIPanelBase.h"

struct BVDetailedFoodMachineVO;
struct BVFoodMachineVO;

class UIMachineInfoPanel : public UIPanelBase {
public:
    bool init();
    // Once. `next` is null at the top level.
    void setMachineVO(BVFoodMachineVO* machine, const BVDetailedFoodMachineVO* next);
    void onRemoveFromStack() override { hideSauceDescDialog(); }

private:
    void addCurrentLevel();
    void addNextLevel();
    void addName(float x, const std::string& name);
    // Without a level the frames stay empty.
    void addProducts(float x, const BVDetailedFoodMachineVO* level);
    void addSauceButton(stage::Vec2 centre, float height, const std::string& sauceId);
    void addSpeedUpButton();
    void refreshSpeedUpButton();
    void refreshUpgradePrice();
    void hideSauceDescDialog();

    void onUpgradeClick();
    void onResellClick();
    void onSpeedUpButton();
    void speedUp();

    BVFoodMachineVO* machine_ = nullptr;
    const BVDetailedFoodMachineVO* next_ = nullptr;
    BVButton* upgradeButton_ = nullptr;
    BVButton* speedUpButton_ = nullptr;
    stage::Weak<stage::Node> tooltip_;
};
