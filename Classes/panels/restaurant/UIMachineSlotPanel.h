// The offer of a line's next machine slot.
#pragma once

#include "ui/UIPanelBase.h"

struct BVLineVO;

class UIMachineSlotPanel : public UIPanelBase {
public:
    bool init();
    void setSlotVO(BVLineVO* line);

private:
    void refreshPrice();
    void onUnlockClick();

    BVLineVO* line_ = nullptr;
    BVButton* unlockButton_ = nullptr;
};
