// The geometry of the restaurant's diamond tiles, two text helpers and a shuffle.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace utmath {

inline constexpr float kTileWidth = 48;
inline constexpr float kTileHeight = 24;

// The size of the current map in tiles, which every conversion below depends on.
inline int tileMapCols = 0;
inline int tileMapRows = 0;
void config(int cols, int rows);

// From tiles to the map's points: the bottom left of a tile's box, and the middle of that box's bottom edge.
stage::Vec2 calcPxPos(float tx, float ty);
stage::Vec2 calcPxPosCenter(float tx, float ty);
// The same for a footprint of w x h tiles that ends at the tile.
stage::Vec2 calcPxPosCenter2(float tx, float ty, int w, int h);

// From the map's points to tiles. Exact on maps of even width only: half the width is taken in whole tiles.
stage::Vec2 calcTilePos(float px, float py);
stage::Vec2 calcTilePosCenter(float px, float py);

// Rows further down draw over those above, then columns, then `extra`.
constexpr int calcZOrder(int tx, int ty, int extra) {
    return ty * 10000 + tx * 10 + extra;
}

// Where the index-th food lies on a plate, and the change of its z-order.
struct PlateOffset {
    float x = 0;
    float y = 0;
    int z = 0;

    bool operator==(const PlateOffset&) const = default;
};
PlateOffset calcFoodInPlate(int index);

// What has been put in is not searched again.
std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to);
// Appends to `out`. Empty pieces count, so there is always at least one.
void split(std::string_view text, std::string_view delimiter, std::vector<std::string>& out);
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

}  // namespace utmath

// Draws from the engine's generator, so that a run with a fixed seed repeats.
template <class T>
void VECTOR_SHUFFLE(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[stage::randomInt(0, last)]);
    }
}
