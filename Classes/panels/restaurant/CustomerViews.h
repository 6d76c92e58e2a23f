// What the panels about customers show alike.
#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

struct BVDetailedCustomerVO;

// On the spot. Replaces whatever the sprite was playing.
void showWalkingBody(stage::Sprite* body, const BVDetailedCustomerVO& kind, int vipType);

// An estimate: the meals that it took to grow to this level, at the kind's prices.
std::int64_t incomeOfLowerLevels(int detailedId);
