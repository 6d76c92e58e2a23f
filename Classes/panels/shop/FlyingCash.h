// Money that a panel hands over: a coin flies to the counter, and the amount is credited as it arrives.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

// The amount must have been promised (BVGameModel::promiseCash, promiseRenqi). The credit belongs to neither panel nor
// scene, so nothing that closes meanwhile can lose it. `from` is on the screen.
void flyCash(std::string_view timerKey, stage::Vec2 from, int amount, bool notIncome);
void flyRenqi(std::string_view timerKey, stage::Vec2 from, int amount);
