/*
 * Sets tints and shaders on sprites. A shader that fails to load leaves the sprite untouched in
 * hangShaderToSprite.
 */
#include "world/SpriteShaders.h"

#include "engine/render/Sprite.h"

stage::Shader* hangShaderToSprite(stage::Sprite* sprite, const std::string& file, const std::string& key) {
    stage::Shader* shader = stage::Shader::load("gl/" + file, key);
    if (shader) sprite->setShader(shader);
    return shader;
}

// Sets both colour and shader either way, so it can be called again when ownership changes; an
// owned sprite loses whatever shader it had.
void showAsOwned(stage::Sprite* sprite, bool owned) {
    constexpr stage::Color kGrey{98, 98, 98};
    sprite->setColor(owned ? stage::color::kWhite : kGrey);
    // The tint alone would turn a dark suit or roof black.
    sprite->setShader(owned ? nullptr : stage::Shader::load("gl/unowned.fsh"));
}

void VipCustomerSetShader(stage::Sprite* sprite) {
    hangShaderToSprite(sprite, "vipcustomer.fsh", "vipcustomer");
}
