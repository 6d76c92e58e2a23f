/*
 * Converts between the tile grid and the map's points, and holds the plate offsets and two string
 * helpers. The conversions read the map size that `config` stores, so `config` has to run first
 * and again whenever the map changes. On a 10 x 10 map tile (0, 0) lies at (216, 216).
 */
#include "core/UTMath.h"

namespace utmath {
namespace {

constexpr float kHalfWidth = kTileWidth / 2;
constexpr float kHalfHeight = kTileHeight / 2;

}  // namespace

void config(int cols, int rows) {
    tileMapCols = cols;
    tileMapRows = rows;
}

stage::Vec2 calcPxPos(float tx, float ty) {
    return {(tileMapCols + tx - ty - 1) * kHalfWidth, (2 * tileMapRows - tx - ty - 2) * kHalfHeight};
}

stage::Vec2 calcPxPosCenter(float tx, float ty) {
    return calcPxPos(tx, ty) + stage::Vec2(kHalfWidth, 0);
}

// The middle of the footprint gives x, but the last tile gives y, because it is the lowest one.
// With w = 2 and h = 1 the middle lies half a tile back, at tx - 0.5.
stage::Vec2 calcPxPosCenter2(float tx, float ty, int w, int h) {
    const float middleX = (2 * tx - w + 1) / 2;
    const float middleY = (2 * ty - h + 1) / 2;
    return {calcPxPosCenter(middleX, middleY).x, calcPxPos(tx, ty).y};
}

// The whole part is the tile: on a 10 x 10 map the point (216, 216) gives (0.5, 0.5).
stage::Vec2 calcTilePos(float px, float py) {
    const int halfCols = tileMapCols / 2;
    return {px / kTileWidth + tileMapRows - halfCols - py / kTileHeight,
            tileMapRows - py / kTileHeight - px / kTileWidth + halfCols - 1};
}

stage::Vec2 calcTilePosCenter(float px, float py) {
    return calcTilePos(px - kHalfWidth, py - kHalfHeight);
}

// Food 2 lies highest and draws behind, food 4 lowest and in front; an index outside 1 to 4 gets
// the middle.
PlateOffset calcFoodInPlate(int index) {
    switch (index) {
        case 1: return {10, 14, 0};
        case 2: return {0, 18, -1};
        case 3: return {-10, 14, 0};
        case 4: return {0, 10, 1};
        default: return {0, 14, 0};
    }
}

std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` matches everywhere, so the loop would never end.
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void split(std::string_view text, std::string_view delimiter, std::vector<std::string>& out) {
    std::size_t end = 0;
    // An empty delimiter leaves the text whole. "a,,b" split at "," gives "a", "" and "b".
    while (!delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    out.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

}  // namespace utmath
