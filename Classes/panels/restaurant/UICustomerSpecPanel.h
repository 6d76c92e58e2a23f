// The levels of a customer kind.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UICustomerSpecPanel : public UIPanelBase {
public:
    bool init();
    void setCustomerVO(BVCustomerResVO* entry);
};
