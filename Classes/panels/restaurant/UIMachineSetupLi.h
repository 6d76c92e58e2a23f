// The card of one machine kind on offer: what it will make at its five levels, its build time and its price.
#pragma once

#include "core/Events.h"
#include "ui/Layout.h"

struct BVDetailedFoodMachineVO;

class UIMachineSetupLi : public stage::Node {
public:
    // Once.
    void setDMachineVO(const BVDetailedFoodMachineVO* kind);

    std::function<void()> onSetupClick;

private:
    void addMachineWithProducts();
    void addCapacityMark();
    void refreshPrice();

    const BVDetailedFoodMachineVO* kind_ = nullptr;
    BVButton* buildButton_ = nullptr;
    Listeners listeners_;
};
