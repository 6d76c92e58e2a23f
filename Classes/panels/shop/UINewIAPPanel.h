// The shop: renqi, cash, the welcome pack and staff, to buy or to try.
#pragma once

#include "ui/UIPanelBase.h"

class IAPTabView;

class UINewIAPPanel : public UIPanelBase {
public:
    bool init();
    // Does nothing until the store has answered.
    void showIapItemById(const std::string& productId);

private:
    IAPTabView* tabView_ = nullptr;
};
