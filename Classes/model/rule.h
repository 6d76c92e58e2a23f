// Small fixed rules of the game: prices, where the parts of a line stand, and how counts are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace rule {

int requireRenQi4Seconds(std::int64_t seconds);
int requireRenQi4CustomerResCapacity(int placesBought);
int slotUnlockPrice(int lineX, int slotsUnlocked);
int calcSlotId(int lineX, int slotY);

// The checkout tiles of the current map, by line. A line that the map has no place for stands at tile (0, 0).
void configLines(const std::vector<stage::Vec2>& positions);
stage::Vec2 tilePos4Checkout(int lineX);
stage::Vec2 tilePos4Pantry(int lineX);
stage::Vec2 tilePos4Machine(int lineX, int slotY);

// "999999", "1.23M", "2B".
std::string toNum(int count);

int customResRefreshDuration(int restaurantLevel);
bool isCustomerFreeToEat(int vipType);
int customerRoomNum(int vipType);

}  // namespace rule
