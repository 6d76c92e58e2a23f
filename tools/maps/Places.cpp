#include "tools/maps/Places.h"

#include "tools/maps/Catalogue.h"

namespace maps {
namespace {

constexpr auto kCharacters = std::to_array<std::string_view>(
    {"NPC", "carema", "accountant", "chef", "harvester", "lobbymanager", "scientist", "secretary"});

}  // namespace

Place placeOf(const Marker& marker) {
    const std::string& name = marker.name;
    const auto around = [&](Tile first, Tile last) { return tilesBetween(marker.tile + first, marker.tile + last); };

    // Counter, pantry and five machines; five columns of the queue.
    if (name == "line") return {.built = around({-4, -34}, {2, 0}), .standing = around({-1, 1}, {3, 9})};
    if (name == "spawn") return {.built = around({-1, -3}, {1, -1}), .standing = {marker.tile}};
    if (name == "sauceStartPoint") {
        Place place{.built = around({0, -41}, {4, -5})};
        for (const Tile warehouse : around({-4, -4}, {3, 3})) place.built.push_back(warehouse);
        return place;
    }
    // The cart is drawn to the upper right of its marker, and its patients wait east of it.
    if (name.starts_with("Hospital_")) return {.built = around({-2, -8}, {4, -2}), .standing = around({5, -8}, {8, 0})};
    if (name == "mpg_gate") return {.built = around({-2, -2}, {0, 0})};
    if (name == "dining" || name == "hospital_gate" || name.starts_with("stay")) return {.standing = {marker.tile}};
    if (indexOf(kCharacters, name) >= 0) return {.built = {marker.tile}};
    return {};
}

}  // namespace maps
