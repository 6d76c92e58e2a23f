// Finds out whether the game can be played on a map.
#pragma once

#include "tools/maps/Map.h"

namespace maps {

/// Throws LayoutError on a missing marker, too few seats, or a place that cannot be reached with all lines built.
void checkMap(const Map& map, int level, int lines);

}  // namespace maps
