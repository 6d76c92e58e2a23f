// The income statistics.
#pragma once

#include "ui/UIPanelBase.h"

class UIIncomeStatisticPanel : public UIPanelBase {
public:
    bool init();
};
