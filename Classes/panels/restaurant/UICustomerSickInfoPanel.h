// A sick customer.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UICustomerSickInfoPanel : public UIPanelBase {
public:
    bool init(BVCustomerVO* customer);
};
