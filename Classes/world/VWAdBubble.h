// An animated bubble that offers an advertisement, and hides when it is tapped. It hangs from its top-left corner.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class VWAdBubble : public stage::Node {
public:
    bool init();

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void onClickBubble();

private:
    std::function<void()> callback_;
};
