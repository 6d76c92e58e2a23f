// A speech bubble with a block's icon in it.
#pragma once

#include "engine/scene/Node.h"

class VWMPGBubble : public stage::Node {
public:
    bool init(const std::string& iconName, bool = false);
};
