// Everything a layout can name, and where it lies in the tile sets. The map builder takes tile numbers and footprints
// from here and art/rooms draws by the same lists, so the two cannot drift apart.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace maps {

inline constexpr int kTileWidth = 48;
inline constexpr int kTileHeight = 24;
inline constexpr int kSetColumns = 16;
inline constexpr int kSetSpacing = 1;

/// A surface repeats every 4 x 4 tiles and so fills one row of a tile set.
inline constexpr int kPatternTiles = 4;

/// A trim fills one row too: its column is the sum of the sides on which it ends.
enum Side { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };

/// The place of `name` in one of the lists below, or -1.
template <class List>
constexpr int indexOf(const List& list, std::string_view name) {
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// "NewMap/ground.png": flat cells; a row for each ground, then a row for each trim.

struct Ground {
    std::string_view name;
    std::string_view border;  ///< The trim laid where it meets another ground.
    bool wild = false;        ///< `scatter` may plant on it.
    constexpr bool operator==(std::string_view other) const { return name == other; }
};

inline constexpr std::array<Ground, 13> kGrounds{{
    {"grass", "", true},
    {"meadow", "", true},
    {"sand", "", true},
    {"road"},
    {"pavement", "kerb"},
    {"cobbles", "kerb"},
    {"bricks", "kerb"},
    {"gravel", "kerb"},
    {"decking", "boards"},
    {"cabbages", "boards"},
    {"tulips", "boards"},
    {"water", "shore"},
    {"clinic", "kerb"},
}};

inline constexpr auto kTrims =
    std::to_array<std::string_view>({"kerb", "boards", "shore", "shade", "dash_x", "dash_y", "zebra_x", "zebra_y",
                                     "bay", "rug_green", "rug_blue", "rug_sand"});

// "iso-floorN.png": the game cuts carpets and fences from it in tall cells. The floors below them are read as a second
// tile set of flat cells, which spares the renderer four fifths of its pixels.

inline constexpr int kFloorSets = 4;
inline constexpr int kTallCellHeight = 109;
inline constexpr auto kCarpets = std::to_array<std::string_view>({"queue", "runner"});

inline constexpr auto kFences = std::to_array<std::string_view>({"picket", "diner", "rope", "lattice", "balustrade"});
enum FencePiece { kAlongX, kAlongY, kPost, kFencePieces };
inline constexpr int kFenceRow = kCarpets.size();

inline constexpr int kFirstFloorRow = 14;
/// Pairs of a dining-room floor and a kitchen floor. A bought floor set replaces every pair with its own.
inline constexpr auto kFloors = std::to_array<std::string_view>(
    {"oak", "terracotta", "chequers", "mint", "driftwood", "azure", "tatami", "slate", "marble", "lilac"});
inline constexpr int kFloorSetRows = kFirstFloorRow + kFloors.size();

// "NewMap/walls_STYLE.png": each panel is 4 cells for the north wall and 4 for the west wall; then the island's cliffs.

inline constexpr auto kStyles = std::to_array<std::string_view>({"cottage", "diner", "harbour", "teahouse", "palace"});
inline constexpr auto kPanels = std::to_array<std::string_view>({"window", "picture", "lamp", "shelf", "restroom"});
inline constexpr int kPanelTiles = 4;
inline constexpr int kWallHeight = 120;
inline constexpr int kWallCellHeight = 149;
inline constexpr int kCliffTiles = 3;  ///< Rows at the map's south and east edge that the cliffs take up.
inline constexpr int kCornerCell = kPanels.size() * kPanelTiles * 2;
inline constexpr int kSouthCliffCell = kCornerCell + 1;
inline constexpr int kCliffCells = 3;
inline constexpr int kEastCliffCell = kSouthCliffCell + kCliffCells;
inline constexpr int kCliffCornerCell = kEastCliffCell + kCliffCells;
inline constexpr int kWallSetRows = kCliffCornerCell / kSetColumns + 1;

// Decorations, with their footprints in tiles as drawn (facing south).

struct Prop {
    std::string_view name;
    int width = 1;
    int depth = 1;
    bool solid = true;  ///< People walk around it.
    constexpr bool operator==(std::string_view other) const { return name == other; }
};

// clang-format off
inline constexpr auto kProps = std::to_array<Prop>({
    // Dining
    {"table_cottage", 3, 2}, {"table_diner", 3, 2}, {"table_harbour", 3, 2}, {"table_teahouse", 3, 2},
    {"table_palace", 3, 2}, {"parasol_table", 3, 3}, {"parasol_beach", 3, 3}, {"parasol_paper", 3, 3},
    {"parasol_royal", 3, 3}, {"stool"},
    {"chair_cottage"}, {"chair_diner"}, {"chair_harbour"}, {"chair_teahouse"}, {"chair_palace"},
    {"chairs_cottage", 3}, {"chairs_diner", 3}, {"chairs_harbour", 3}, {"chairs_teahouse", 3}, {"chairs_palace", 3},
    // Furniture
    {"sofa", 3}, {"bookcase", 3}, {"fireplace", 3}, {"aquarium", 3}, {"cake_counter", 3}, {"planter", 3},
    {"folding_screen", 3}, {"piano", 3, 2}, {"jukebox", 2}, {"fern"}, {"flower_pot"}, {"floor_lamp"}, {"gumballs"},
    {"tall_clock"}, {"menu_board"}, {"paper_lantern"}, {"topiary"}, {"statue", 2, 2},
    // Back of house
    {"stove", 3}, {"sink", 3}, {"fridge", 2}, {"desk", 3}, {"lab_bench", 3}, {"crates", 2}, {"barrel"},
    {"automatic-service_face"}, {"automatic-service_back"},
    // Street
    {"entrance", 6, 1, false}, {"bench", 3}, {"street_lamp"}, {"postbox"}, {"clinic_sign"}, {"fountain", 4, 4},
    {"market_stall", 4, 2}, {"deckchair", 1, 2}, {"sailboat", 4, 2}, {"bicycle", 2}, {"balloons"}, {"pigeons"},
    {"dog"},
    // Nature
    {"oak"}, {"apple_tree"}, {"cherry_tree"}, {"pine"}, {"palm"}, {"cypress"}, {"bamboo"}, {"bush"}, {"rose_bush"},
    {"rocks"}, {"sheep"}, {"haystack", 2, 2}, {"pond", 6, 6}, {"cloud", 1, 1, false},
    // Neighbours
    {"cottage", 7, 5}, {"bakery", 7, 5}, {"windmill", 4, 4}, {"brownstone", 7, 5}, {"cinema", 7, 5},
    {"harbour_house", 7, 5}, {"beach_hut", 3, 3}, {"lighthouse", 3, 3}, {"tea_shop", 7, 5}, {"pagoda", 4, 4},
    {"mansion", 7, 5}, {"turret", 3, 3},
});
// clang-format on

}  // namespace maps
