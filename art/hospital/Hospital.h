// The medical carts come in two sets of sheets: five at full size, and four coarser ones for weak devices.
#pragma once

#include <algorithm>
#include <vector>

#include "art/kit/Art.h"

namespace art {

/// The middle of a cart's place, from the cart's node, with y up. The table's offsets and patient positions follow it.
inline constexpr Point kCartCentre{150, 50};
inline constexpr Color kClinic{0x4fc0b0};

/// The `index`-th sheet of both sets.
inline std::vector<Sheet> hospitalSheets(int index) {
    return {Sheet(named("hostipal_%d", index), kOutdoorPixels).neverReduced(),
            Sheet(named("hostipal_lower_%d", std::min(index, 3)), 1).neverReduced()};
}

/// For a frame whose foot the game puts at `foot` from the cart's node.
inline void standOnPlace(Canvas& c, Point foot) {
    c.origin(c.width() / 2 + kCartCentre.x - foot.x, c.height() - kCartCentre.y + foot.y);
}

inline void clinicBadge(Canvas& c, double x, double y, double radius) {
    c.flat(circle(x, y, radius), kWhite);
    c.fill(heart(x, y + radius * 0.04, radius * 0.66), kRed);
}

}  // namespace art
