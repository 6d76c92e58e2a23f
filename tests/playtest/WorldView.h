// The objects on the restaurant's map, and where to tap one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class BVScene;
class VWObject;

namespace playtest {

// Fails until the restaurant has been entered.
BVScene& world();
std::vector<VWObject*> worldObjects();
// By its class, a decoration's name or a staff role; the first is number 1. Fails when there is none.
VWObject& findObject(const std::string& name, int place = 1);

// On the screen: the place in the object's hit area with the fewest rivals, and of those the nearest to its middle.
stage::Vec2 aimAtObject(VWObject& object);

}  // namespace playtest
