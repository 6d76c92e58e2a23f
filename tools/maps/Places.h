// The room that the game takes around a marker: what it puts there, and where people stand.
#pragma once

#include "tools/maps/Map.h"

namespace maps {

struct Place {
    std::vector<Tile> built;     ///< Covered by the game's own objects once everything is built.
    std::vector<Tile> standing;  ///< Customers must be able to get here.
};

Place placeOf(const Marker& marker);

}  // namespace maps
