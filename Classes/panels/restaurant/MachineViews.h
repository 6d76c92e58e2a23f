// The pictures, texts and marks that the panels of lines and machines have in common.
#pragma once

#include <string>

#include "ui/Layout.h"

struct BVDetailedFoodMachineVO;

namespace ui {

struct FoodRowLayout {
    // The centre of the first frame.
    stage::Vec2 first;
    float pitch = 65;
    float iconScale = 1.45f;
};

// The machine stands still, whatever frame the layout names.
stage::Sprite* addMachine(stage::Node* parent, const BVDetailedFoodMachineVO& kind, SpriteLayout layout);
stage::Sprite* addWorkingMachine(stage::Node* parent, const BVDetailedFoodMachineVO& kind, const SpriteLayout& layout);

// The food or sauce that a machine adds at that level.
stage::Sprite* addProduct(stage::Node* parent, int detailedId, SpriteLayout layout);
stage::NineSlice* addFoodFrame(stage::Node* parent, stage::Vec2 centre);
// Five frames, filled with the products of the levels up to this one; 0 leaves them empty.
void addFoodRow(stage::Node* parent, int detailedId, const FoodRowLayout& layout);

// Hours, minutes and seconds.
std::string buildTimeText(int seconds);

// The tutorial's bubble and pointing hand.
void setTutorialMarks(stage::Node* node, bool shown);

}  // namespace ui
