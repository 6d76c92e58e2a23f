// The pictures that the panels of machines and carts have in common.
#pragma once

#include "ui/Layout.h"

struct BVDetailedFoodMachineVO;

namespace ui {

struct FoodRowLayout {
    // The centre of the first frame.
    stage::Vec2 first;
    float pitch = 65;
};

// The machine stands still, whatever frame the layout names.
stage::Sprite* addMachine(stage::Node* parent, const BVDetailedFoodMachineVO& kind, SpriteLayout layout);
stage::Sprite* addWorkingMachine(stage::Node* parent, const BVDetailedFoodMachineVO& kind, const SpriteLayout& layout);

stage::NineSlice* addFoodFrame(stage::Node* parent, stage::Vec2 centre);
// Five frames, filled with the products of the levels up to this one; 0 leaves them empty.
void addFoodRow(stage::Node* parent, int detailedId, const FoodRowLayout& layout);

// The pulsing arrow between the two halves of a panel that compares a level with the next.
void addNextLevelArrow(stage::Node* panel);

}  // namespace ui
