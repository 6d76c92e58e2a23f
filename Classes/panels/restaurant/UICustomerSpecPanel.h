// The five levels of a recruit's kind, a row each: what the level wants, earns and sells for.
#pragma once

#include "ui/UIPanelBase.h"

struct BVCustomerResVO;

class UICustomerSpecPanel : public UIPanelBase {
public:
    bool init();
    // Once, before the panel is shown.
    void setCustomerVO(const BVCustomerResVO* candidate);
};
