// The shop.
#pragma once

#include "ui/UIPanelBase.h"

class UINewIAPPanel : public UIPanelBase {
public:
    bool init();
    void showIapItemById(const std::string& productId);
};
