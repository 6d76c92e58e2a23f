#include "world/SpriteShaders.h"

#include "engine/render/Sprite.h"

stage::Shader* hangShaderToSprite(stage::Sprite* sprite, const std::string& file, const std::string& key) {
    stage::Shader* shader = stage::Shader::load("gl/" + file, key);
    if (shader) sprite->setShader(shader);
    return shader;
}

void VipCustomerSetShader(stage::Sprite* sprite) {
    hangShaderToSprite(sprite, "vipcustomer.fsh", "vipcustomer");
}
