// Textures on their way to the graphics card. Their files are decoded on other threads, since a large sheet takes
// longer than a loading screen may stand still.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace stage {

class Texture;

namespace uploads {

void start(Texture* texture, const std::string& path);
// Uploads one texture whose picture is ready, if there is any.
void advance();
// Waits for them all and uploads them.
void finish();

// The picture for a texture that is being uploaded: the one that was started for it, or else decoded on the spot.
std::optional<Image> takePicture(const Texture* texture, const std::string& path);

}  // namespace uploads
}  // namespace stage
