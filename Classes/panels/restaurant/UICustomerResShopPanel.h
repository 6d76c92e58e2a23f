// The recruit booth.
#pragma once

#include "ui/UIPanelBase.h"

class UICustomerResShopPanel : public UIPanelBase {
public:
    bool init();
};
