// What the panels about customers draw alike: a figure walking on the spot, and the foods that it wants.
#pragma once

#include "engine/render/Sprite.h"

struct BVDetailedCustomerVO;

// Replaces whatever the sprite was playing.
void showWalkingBody(stage::Sprite* body, const BVDetailedCustomerVO& kind, int vipType);

// Centred on `centre`. Null for food 0, which asks for nothing.
stage::Sprite* addFoodIcon(stage::Node* parent, int foodId, stage::Vec2 centre, float scale);
// The animated mark over a food that no line makes. Null when the food is to be had, or is 0.
stage::Sprite* markIfUnavailable(stage::Node* parent, int foodId, stage::Vec2 centre, float scale, int zOrder = 0);

// Adds five square slots in a row, and returns the middle of the first; the others follow at kFoodSlotStep.
stage::Vec2 addFoodSlots(stage::Node* parent, stage::Vec2 topLeft);
inline constexpr stage::Vec2 kFoodSlotStep{65, 0};
inline constexpr float kFoodSlotSide = 62;
