// Writes a finished map as the TMX file that the game, and Tiled, read.
#pragma once

#include <filesystem>

#include "tools/maps/Map.h"

namespace maps {

void writeTmx(const Map& map, const std::filesystem::path& file);

}  // namespace maps
