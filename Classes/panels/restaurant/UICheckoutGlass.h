// The crack that a hurried cashier leaves in the glass. It grows with every hit that comes before it has faded.
#pragma once

#include "engine/render/Sprite.h"

class UICheckoutGlass : public stage::Node {
public:
    bool init();
    // Needs a parent, which gets the splinters.
    void hit();

private:
    stage::Sprite* fragment_ = nullptr;
    int crackStage_ = 0;
};
