// The building site that marks where the next line can be built.
#pragma once

#include "world/VWObject.h"

class VWNewCheckout : public VWObject {
public:
    static VWNewCheckout* create();
    bool init();

    stage::Rect getHitArea() override { return pictureArea(site_); }

private:
    stage::Sprite* site_ = nullptr;
};
