// What the premium currency is.
#pragma once

#include "ui/UIPanelBase.h"

class UIOilSpecPanel : public UIPanelBase {
public:
    bool init();
};
