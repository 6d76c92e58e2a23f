// Tells what renqi is, in one of two ways, and leads to the shop.
#pragma once

#include "ui/UIPanelBase.h"

class UIOilSpecPanel : public UIPanelBase {
public:
    bool init();

private:
    void onShopBtnClick();
};
