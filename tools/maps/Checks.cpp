/*
 * Decides whether a finished map can be played and changes nothing in it. checkMap() first counts
 * markers, then walks: reachableFrom() spreads out from one tile, as a customer or as staff, and
 * the checks ask whether the places they need were reached. The first failure throws, so the
 * designer hears of one mistake at a time.
 */
#include "tools/maps/Checks.h"

#include <algorithm>

#include "tools/maps/Places.h"

namespace maps {
namespace {

constexpr int kCustomersPerLine = 25;
constexpr int kFirstHospitalLevel = 2;
constexpr int kMostCarpetTiles = 450;  // each becomes an animated sprite when the restaurant rises
constexpr Tile kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

template <class List>
int countNamed(const List& list, const std::string& name) {
    return static_cast<int>(std::ranges::count(list, name, &List::value_type::name));
}

template <class List>
const auto& theOnly(const List& list, const std::string& name) {
    if (countNamed(list, name) != 1) throw LayoutError("needs exactly one \"" + name + "\"");
    return *std::ranges::find(list, name, &List::value_type::name);
}

/// Like the game's path finder, a walk may end on a blocked tile but not cross one.
std::vector<bool> reachableFrom(const Map& map, Tile start, bool (Square::*isOpen)() const) {
    std::vector<bool> reached(map.squares.size());
    // The start is walked from even if it is blocked itself.
    reached[map.index(start)] = true;
    for (std::vector<Tile> open{start}; !open.empty();) {
        const Tile tile = open.back();
        open.pop_back();
        for (const Tile step : kSteps) {
            const Tile next = tile + step;
            if (!map.contains(next) || reached[map.index(next)]) continue;
            // Marked before the test for openness, so a blocked tile counts as reached but nothing
            // is walked from it: in a corridor of open, solid, open, the third tile stays
            // unreached. Marking here also keeps a tile from entering `open` twice.
            reached[map.index(next)] = true;
            if ((map.at(next).*isOpen)()) open.push_back(next);
        }
    }
    return reached;
}

void checkMarkers(const Map& map, int level, int lines) {
    for (const char* name : {"spawn", "NPC", "accountant", "chef", "harvester", "lobbymanager", "scientist",
                             "secretary", "sauceStartPoint", "carema", "mpg_gate"}) {
        theOnly(map.markers, name);
    }
    if (level >= kFirstHospitalLevel) {
        for (const char* name : {"hospital_gate", "Hospital_Temple", "Hospital_Behavior", "Hospital_Brain",
                                 "Hospital_Digestion", "Hospital_Psychologist"}) {
            theOnly(map.markers, name);
        }
    }
    for (const std::string name : {"stay-restroom", "vehicle", "tvMan"}) {
        if (countNamed(map.markers, name) == 0) throw LayoutError("needs a \"" + name + "\"");
    }
    if (countNamed(map.markers, "line") != lines) throw LayoutError("needs " + std::to_string(lines) + " lines");

    const int seats = countNamed(map.markers, "dining");
    // There must be more than 25 seats for each line, so two lines need at least 51.
    if (seats <= lines * kCustomersPerLine) {
        throw LayoutError("has " + std::to_string(seats) + " seats and needs more than " +
                          std::to_string(lines * kCustomersPerLine));
    }
}

void checkTvCircuit(const Map& map) {
    int expected = 1;
    for (const Marker& marker : map.markers) {
        // `expected` rises only at a "tvMan", because && stops at other names. The markers must
        // stand in the layout in rising order, with a command for each, since the tiles of one
        // command share its number.
        if (marker.name == "tvMan" && marker.type != expected++) throw LayoutError("number \"tvMan\" 1, 2, 3, ...");
    }
}

void checkCustomerRoutes(const Map& map) {
    const auto reached = reachableFrom(map, theOnly(map.markers, "spawn").tile, &Square::openToCustomers);
    for (const Marker& marker : map.markers) {
        for (const Tile tile : placeOf(marker).standing) {
            if (!reached[map.index(tile)]) {
                throw LayoutError("customers cannot reach \"" + marker.name + "\" at " + map.describe(tile));
            }
        }
    }
}

void checkFurnishing(const Map& map) {
    if (countNamed(map.decorations, "statue") != 2) throw LayoutError("needs exactly two statues");

    const Tile from = theOnly(map.decorations, "automatic-service_face").front;
    const Tile to = theOnly(map.decorations, "automatic-service_back").front;
    // Both seats are solid props. That is no hindrance, as the walk may start and end on a blocked
    // tile; only the way between must be open. Tiles closed to customers count as open here.
    if (!reachableFrom(map, from, &Square::openToStaff)[map.index(to)]) {
        throw LayoutError("the staff cannot walk between the two \"automatic-service\" seats");
    }

    const auto carpets = std::ranges::count_if(map.squares, [](const Square& square) { return square.carpet >= 0; });
    if (carpets == 0 || carpets > kMostCarpetTiles) {
        throw LayoutError("needs 1 to " + std::to_string(kMostCarpetTiles) + " tiles of carpet");
    }
}

}  // namespace

void checkMap(const Map& map, int level, int lines) {
    checkMarkers(map, level, lines);
    checkTvCircuit(map);
    checkCustomerRoutes(map);
    checkFurnishing(map);
}

}  // namespace maps
