// One restaurant's map while it is being built: tile layers, markers, decorations, and what each tile is used for.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace maps {

/// A mistake in a layout. Its message is meant for the designer.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// x grows toward the lower right of the screen (east), y toward the lower left (south).
struct Tile {
    int x = 0;
    int y = 0;
    Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Tile&) const = default;
};

/// The tiles from `first` to `last`, both included, row by row.
inline std::vector<Tile> tilesBetween(Tile first, Tile last) {
    std::vector<Tile> tiles;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) tiles.push_back({x, y});
    }
    return tiles;
}

struct Marker {
    std::string name;
    Tile tile;
    int type = 0;
};

struct Decoration {
    std::string name;
    Tile front;
    int width = 1;
    int depth = 1;
    bool mirrored = false;
};

inline constexpr int kNone = -1;

struct Square {
    int ground = kNone;  ///< Index in kGrounds.
    int floor = kNone;   ///< Index in kFloors.
    int fence = kNone;   ///< Index in kFences.
    int paint = kNone;   ///< Cell of the ground set.
    int carpet = kNone;  ///< Cell of the floor set.
    int wall = kNone;    ///< Cell of the wall set.

    bool path = false;       ///< Outdoors, but people may walk here.
    bool solid = false;      ///< Something stands here.
    bool staffOnly = false;  ///< Closed to customers.
    std::string usedBy;      ///< What keeps decorations off this tile.

    bool openToStaff() const { return (path || floor != kNone) && !solid && fence == kNone; }
    bool openToCustomers() const { return openToStaff() && !staffOnly; }
};

struct Map {
    int size = 0;
    Tile origin;  ///< The tile that the layout calls 0 0.
    std::string style;
    std::vector<Square> squares;
    std::vector<Marker> markers;
    std::vector<Decoration> decorations;

    bool contains(Tile tile) const { return tile.x >= 0 && tile.y >= 0 && tile.x < size && tile.y < size; }
    int index(Tile tile) const {
        if (!contains(tile)) throw LayoutError(describe(tile) + " lies outside the map");
        return tile.y * size + tile.x;
    }
    Square& at(Tile tile) { return squares[index(tile)]; }
    const Square& at(Tile tile) const { return squares[index(tile)]; }
    std::vector<Tile> tiles() const { return tilesBetween({0, 0}, {size - 1, size - 1}); }

    /// The tile as the layout writes it.
    std::string describe(Tile tile) const {
        return "tile " + std::to_string(tile.x - origin.x) + " " + std::to_string(tile.y - origin.y);
    }
};

}  // namespace maps
