// The restaurant's customers.
#pragma once

#include "ui/UIPanelBase.h"

class UIPopulationStatusPanel : public UIPanelBase {
public:
    bool init();
};
