// A decoration placed on the map, or the floor.
#pragma once

#include <string>

struct BVDecorationVO {
    // The floor is owned and bought like a decoration of this kind.
    static constexpr const char* kFloorResId = "floorSet";

    // The pattern of its sprite frames' names, still to be filled with the animation's frame number.
    std::string getResIdFormat() const;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string resId;
    int mutantId = 0;
    // The picture hangs from its top edge, as on a wall.
    bool topAnchored = false;
    bool mirrored = false;
};
