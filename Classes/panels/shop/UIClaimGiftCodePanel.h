// The entry of a gift code.
#pragma once

#include "ui/UIPanelBase.h"

class UIClaimGiftCodePanel : public UIPanelBase {
public:
    bool init();
};
