// A line under construction: it counts the build down, sells an early finish and has the player confirm the line.
#pragma once

#include "ui/UIPanelBase.h"

struct BVLineVO;
class UIBuildCountdown;
class VWCheckoutNum;

class UILineProgressPanel : public UIPanelBase {
public:
    bool init();
    void setLineVO(BVLineVO* line);

private:
    void startPercentage();
    void onTimeUp();
    void onRmbFinishBtnClick();
    void onFinishBtnClick();

    BVLineVO* line_ = nullptr;
    VWCheckoutNum* percentage_ = nullptr;
    UIBuildCountdown* countdown_ = nullptr;
};
