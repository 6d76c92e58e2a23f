// A customer.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UICustomerInfoPanel : public UIPanelBase {
public:
    bool init();
    void setCustomerVO(BVCustomerVO* customer);
};
