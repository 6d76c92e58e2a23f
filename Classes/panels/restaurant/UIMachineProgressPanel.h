// A machine that is being built or upgraded: it counts the work down, sells an early finish and has the player confirm
// the machine.
#pragma once

#include "ui/UIPanelBase.h"

struct BVFoodMachineVO;
class UIBuildCountdown;

class UIMachineProgressPanel : public UIPanelBase {
public:
    bool init();
    // Once.
    void setMachineVO(BVFoodMachineVO* machine);

private:
    void onRmbFinishBtnClick();
    void onFinishBtnClick();
    void flyCapacityToHud();

    BVFoodMachineVO* machine_ = nullptr;
    UIBuildCountdown* countdown_ = nullptr;
};
