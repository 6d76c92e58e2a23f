/*
 * Builds a row of sprites from a string, replacing the old row on each call.
 */
#include "world/VWSpriteNum.h"

#include "engine/base/Format.h"
#include "engine/render/Sprite.h"

bool VWSpriteNum::init(const std::string& frameFormat, stage::Vec2 step) {
    frameFormat_ = frameFormat;
    step_ = step;
    return true;
}

void VWSpriteNum::setText(const std::string& text) {
    removeAllChildren();
    for (const char character : text) {
        const std::string token = character == ':' ? "colon" : std::string(1, character);
        auto* sprite = stage::Sprite::fromFrame(stage::format(frameFormat_, token));
        // The children already added are counted, so the first sprite sits at the origin and the
        // third at twice the step.
        sprite->setPosition(step_ * static_cast<float>(children().size()));
        addChild(sprite);
    }
}
