// Turns a sprite into a gauge: a dark cover in the shape of a mask slides up and off it as the percentage grows.
// The cover becomes a child of the sprite; this node only steers it.
#pragma once

#include "engine/render/Sprite.h"

class UIProgressShield : public stage::Node {
public:
    bool init(stage::Sprite* target) { return init(target, target->frame()); }
    bool init(stage::Sprite* target, stage::SpriteFrame* maskFrame);

    // 0 to 1; anything else is ignored.
    void setPercentage(float percentage, bool animated, float seconds);
    float getPercentage() const { return percentage_; }

private:
    float percentage_ = 0;
    stage::Ref<stage::Node> cover_;
};
