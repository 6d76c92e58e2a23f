// The lettering and the animated sprites that the board game's scene and panels share.
#pragma once

#include "ui/Layout.h"

namespace stage {
class Animation;
}

namespace board {

inline constexpr stage::Color kTextShadow{0, 0, 0, 125};

// Bold, shadowed and at half scale, since everything on the board is enlarged: the box is twice what is seen.
stage::Label* addCaption(stage::Node* parent, ui::LabelLayout layout);
// In the bitmap font.
stage::Label* addNumber(stage::Node* parent, int number, stage::Vec2 at, stage::Vec2 anchor, float scale);
// Null leaves the sprite still.
stage::Sprite* loop(stage::Sprite* sprite, stage::Animation* animation);
// A picture file with pixel-sharp filtering.
stage::Sprite* addSharpPicture(stage::Node* parent, const std::string& file, stage::Vec2 at = {});
void sharpen(const stage::SpriteFrame* frame);
// Dims an area of that size round the point.
stage::Sprite* makeBackdrop(stage::Vec2 centre, stage::Size size);
// Makes the children and their own children fade with the node.
void fadeTogether(stage::Node* node);

}  // namespace board
