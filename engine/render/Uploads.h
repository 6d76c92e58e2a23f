// Textures on their way to the graphics card. Their files are decoded on other threads, since a large sheet takes
// longer than a loading screen may stand still.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace stage {

class Texture;

namespace uploads {

// A picture, followed by its mipmaps if they were asked for; empty for a damaged file.
using Levels = std::vector<Image>;

void start(Texture* texture, const std::string& path, bool withMipmaps);
// Uploads one texture whose picture is ready, if there is any.
void advance();
// Waits for them all and uploads them.
void finish();

// The picture for a texture that is being uploaded: the one that was started for it, or else decoded on the spot.
Levels takePicture(const Texture* texture, const std::string& path, bool withMipmaps);

}  // namespace uploads
}  // namespace stage
