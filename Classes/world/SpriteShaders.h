// Puts the fragment shaders of the game data's "gl" folder on sprites.
#pragma once

#include <string>

namespace stage {
class Shader;
class Sprite;
}  // namespace stage

// Sprites with the same key share their uniform values. Null, and the sprite as it was, when the file is missing.
stage::Shader* hangShaderToSprite(stage::Sprite* sprite, const std::string& file, const std::string& key);

// Greys staff or a building that the player has yet to buy, or gives it its colours back.
void showAsOwned(stage::Sprite* sprite, bool owned);

// The look of a VIP customer, wherever one is drawn.
void VipCustomerSetShader(stage::Sprite* sprite);
