// The board game's loading screen.
#pragma once

#include "engine/scene/Node.h"

class BVMPGLoading : public stage::Scene {
public:
    bool init(int level, int startCash, int customerCount, int customerCapacity);
};
