// Carries out a layout's commands.
#pragma once

#include <filesystem>

#include "tools/maps/Map.h"

namespace maps {

/// Throws LayoutError on an unknown name, a tile outside the map or two things in one place.
Map buildMap(const std::filesystem::path& layout);

}  // namespace maps
