// The busy indicator: a spinner on a dim ground that takes every touch while it shows.
#pragma once

#include "engine/scene/Node.h"

class UIIndicator : public stage::Node {
public:
    bool init();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isShowed() const { return isVisible(); }
};
