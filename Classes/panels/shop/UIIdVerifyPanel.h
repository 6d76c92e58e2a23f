// Real-name verification by name and number.
#pragma once

#include "ui/UIPanelBase.h"

class UIIdVerifyPanel : public UIPanelBase {
public:
    bool init();
};
