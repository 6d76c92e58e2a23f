// The first scene: it loads the sprite sheets and then gives way to the cover.
#pragma once

#include "engine/scene/Node.h"

class UILoading : public stage::Scene {
public:
    bool init();
};
