// A wobbling stomach that the player shakes to help a customer digest. While it is there it takes every touch: one
// in the middle half of the screen shakes it, any other puts it away.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class UIStomach : public stage::Node {
public:
    bool init();

    // Runs after every shake.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void onShake();

private:
    void onTouchEnded(stage::Vec2 position);

    std::function<void()> callback_;
};
