// Foods and sauces as the panels show them. A food's id is that of the machine level that makes it; 0 is no food.
#pragma once

#include "ui/Layout.h"

inline constexpr float kFoodSlotSide = 62;
inline constexpr stage::Vec2 kFoodSlotStep{65, 0};

// Leaves the sprite as it is for food 0.
void setFoodIconSprite(stage::Sprite* icon, int foodId);
stage::Sprite* addFoodIcon(stage::Node* parent, int foodId, const ui::SpriteLayout& layout);

// The animated mark of a food that no line makes.
void addUnavailableMark(stage::Node* parent, ui::SpriteLayout layout);
// False when the food is to be had, or is 0.
bool markIfUnavailable(stage::Node* parent, int foodId, stage::Vec2 centre, float scale, int zOrder = 0);

// Five empty slots in a row, for a customer's wishes. Returns the middle of the first.
stage::Vec2 addFoodSlots(stage::Node* parent, stage::Vec2 topLeft);
