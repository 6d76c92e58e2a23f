/*
 * Turns a layout into a map, one command at a time. buildMap() has readLayout() hand over the
 * commands, carryOut() picks the method for the verb, and that method writes tile layers,
 * decorations or markers into the shared Map. Order matters: usedBy, fences and paths are looked
 * at only when something is placed, so they have to be there before the props and plantings that
 * must respect them. A mistake ends the build with a LayoutError.
 */
#include "tools/maps/Builder.h"

#include <map>
#include <random>

#include "tools/maps/Catalogue.h"
#include "tools/maps/Places.h"
#include "tools/maps/Script.h"

namespace maps {
namespace {

template <class List>
int find(const List& list, const std::string& name) {
    const int index = indexOf(list, name);
    if (index < 0) throw LayoutError("\"" + name + "\" is not in the catalogue");
    return index;
}

/// The sides of the command's rectangle that `tile` lies on.
int sidesAt(const Command& command, Tile tile) {
    // Relies on the tiles running from the north-west corner to the south-east one. In a rectangle
    // from 0 0 to 2 1, tile 2 0 gives kNorth + kEast = 3. An inner tile gives 0 and a rectangle of
    // one tile 15, so the sum fits the 16 columns of a row.
    const Tile first = command.tiles.front();
    const Tile last = command.tiles.back();
    return (tile.y == first.y ? kNorth : 0) | (tile.x == last.x ? kEast : 0) | (tile.y == last.y ? kSouth : 0) |
           (tile.x == first.x ? kWest : 0);
}

class Builder {
public:
    explicit Builder(Map& map) : map_(map) {}

    void carryOut(const Command& command) {
        static const std::map<std::string, void (Builder::*)(const Command&)> verbs{
            {"ground", &Builder::ground}, {"floor", &Builder::floor}, {"paint", &Builder::paint},
            {"carpet", &Builder::carpet}, {"wall", &Builder::wall},   {"fence", &Builder::fence},
            {"allow", &Builder::allow},   {"prop", &Builder::prop},   {"scatter", &Builder::scatter},
            {"marker", &Builder::marker},
        };
        const auto verb = verbs.find(command.verb);
        if (verb == verbs.end()) throw LayoutError("there is no command \"" + command.verb + "\"");
        (this->*verb->second)(command);
    }

private:
    // The cliffs take the last three rows and columns. With size 40 the last land is at 36, since
    // 36 + 3 = 39 is still inside. ground() and paint() pass over tiles beyond it without an
    // error.
    bool onLand(Tile tile) const { return map_.contains(tile) && map_.contains(tile + Tile{kCliffTiles, kCliffTiles}); }

    void ground(const Command& command) {
        const int ground = find(kGrounds, command.names[0]);
        for (const Tile tile : command.tiles) {
            if (onLand(tile)) map_.at(tile).ground = ground;
        }
    }

    void floor(const Command& command) {
        const int floor = find(kFloors, command.names[0]);
        for (const Tile tile : command.tiles) map_.at(tile).floor = floor;
    }

    void paint(const Command& command) {
        // The trims follow the 13 grounds in the same set: "boards" is trim 1 and so row 14, and
        // its north-east corner is cell 14 * 16 + 3 = 227.
        const int row = static_cast<int>(kGrounds.size()) + find(kTrims, command.names[0]);
        for (const Tile tile : command.tiles) {
            if (onLand(tile)) map_.at(tile).paint = row * kSetColumns + sidesAt(command, tile);
        }
    }

    void carpet(const Command& command) {
        const int row = find(kCarpets, command.names[0]);
        for (const Tile tile : command.tiles) map_.at(tile).carpet = row * kSetColumns + sidesAt(command, tile);
    }

    void wall(const Command& command) {
        // A run along y is a west wall; a single tile counts as a north wall.
        const bool west = command.tiles.front().y != command.tiles.back().y;
        for (size_t i = 0; i < command.tiles.size(); ++i) {
            const Tile tile = command.tiles[i];
            // Each name covers four tiles before the next takes over, and the list starts again
            // after its last name. On a west wall of "window" and "picture", index 5 is the second
            // cell of "picture": (1 * 2 + 1) * 4 + 1 = 13.
            const std::string& name = command.names[i / kPanelTiles % command.names.size()];
            map_.at(tile).wall =
                name == "corner" ? kCornerCell : (find(kPanels, name) * 2 + west) * kPanelTiles + i % kPanelTiles;
            map_.at(tile).solid = true;
            keepClearBehindWall(tile);
        }
    }

    // Walls are not sorted by depth, so whatever stood just behind one would be drawn over it.
    void keepClearBehindWall(Tile wall) {
        // One step back on both axes is one tile height up the screen, so a wall of 120 over tiles
        // of 24 reaches five steps. The tiles to the west and north fill the gaps along the
        // diagonal.
        for (int back = 0; back <= kWallHeight / kTileHeight; ++back) {
            for (const Tile side : {Tile{0, 0}, Tile{-1, 0}, Tile{0, -1}}) {
                const Tile tile = wall + side + Tile{-back, -back};
                if (map_.contains(tile)) map_.at(tile).usedBy = "the wall, or hidden by it";
            }
        }
    }

    void fence(const Command& command) {
        // "none" opens a gap in a fence laid earlier.
        const int fence = command.names[0] == "none" ? kNone : find(kFences, command.names[0]);
        for (const Tile tile : command.tiles) map_.at(tile).fence = fence;
    }

    void allow(const Command& command) {
        const std::string& who = command.names[0];
        if (who != "everyone" && who != "staff") throw LayoutError("allow \"everyone\" or \"staff\"");
        for (const Tile tile : command.tiles) {
            // The last `allow` on a tile wins: "everyone" reopens what "staff" had closed to
            // customers.
            map_.at(tile).path = true;
            map_.at(tile).staffOnly = who == "staff";
        }
    }

    void prop(const Command& command) {
        const bool mirrored = !command.options.empty();
        if (mirrored && command.options[0] != "mirror") throw LayoutError("the only option is \"mirror\"");
        for (size_t i = 0; i < command.tiles.size(); ++i) {
            addDecoration(kProps[find(kProps, command.names[i % command.names.size()])], command.tiles[i], mirrored);
        }
    }

    void scatter(const Command& command) {
        if (command.options.size() != 2) throw LayoutError("expected: scatter names X Y count spacing");
        const int spacing = parseNumber(command.options[1]);
        int left = parseNumber(command.options[0]);
        // Seeded by the area alone, so that editing one line leaves the other plantings where they are.
        std::minstd_rand random(command.tiles.size() + 1);
        // Allows 60 tries for each plant asked for. In a crowded area they can run out, and then
        // fewer are planted, without an error.
        for (int tries = left * kTriesPerPlant; left > 0 && tries > 0; --tries) {
            const Tile tile = command.tiles[random() % command.tiles.size()];
            const Prop& prop = kProps[find(kProps, command.names[left % command.names.size()])];
            // Mirroring is drawn only after the place is chosen, so the longer side counts in both
            // directions. A "pond" of 6 by 6 with spacing 1 has a reach of 6 and needs 8 by 8 wild
            // tiles.
            const int reach = std::max(prop.width, prop.depth) - 1 + spacing;
            if (!isWild(tilesBetween(tile + Tile{-reach, -reach}, tile + Tile{spacing, spacing}))) continue;
            if (wouldHidePeople(tile)) continue;
            addDecoration(prop, tile, random() % 3 == 0);
            --left;
        }
    }

    bool isWild(const std::vector<Tile>& tiles) const {
        return std::ranges::all_of(tiles, [this](Tile tile) {
            if (!map_.contains(tile)) return false;
            const Square& square = map_.at(tile);
            return square.ground != kNone && kGrounds[square.ground].wild && square.floor == kNone &&
                   square.fence == kNone && !square.path && square.usedBy.empty();
        });
    }

    bool wouldHidePeople(Tile tree) const {
        return std::ranges::any_of(tilesBetween(tree + Tile{-kTreeCover, -kTreeCover}, tree), [this](Tile tile) {
            return map_.contains(tile) && (map_.at(tile).path || map_.at(tile).floor != kNone);
        });
    }

    void addDecoration(const Prop& prop, Tile front, bool mirrored) {
        const Decoration decoration{std::string(prop.name), front, mirrored ? prop.depth : prop.width,
                                    mirrored ? prop.width : prop.depth, mirrored};
        map_.decorations.push_back(decoration);
        if (!prop.solid) return;
        // `front` is the south-east tile of the footprint. A "piano" of 3 by 2 at 10 10 reaches
        // back to 8 9, or to 9 8 when mirrored.
        const Tile back = front + Tile{1 - decoration.width, 1 - decoration.depth};
        for (const Tile tile : tilesBetween(back, front)) occupy(tile, decoration.name);
        // Depth is sorted by rows: a customer passing close to the east of a deep object would vanish behind it.
        if (decoration.depth < kDeepObject) return;
        // The mirrored piano at 10 10 is three deep and closes 11 8 and 11 9 to customers; the
        // tile beside its front row stays as it was.
        for (const Tile tile : tilesBetween({front.x + 1, back.y}, front + Tile{1, -1})) map_.at(tile).staffOnly = true;
    }

    void occupy(Tile tile, const std::string& user) {
        Square& square = map_.at(tile);
        if (square.fence != kNone) throw LayoutError(user + " stands on a fence at " + map_.describe(tile));
        if (!square.usedBy.empty()) throw LayoutError(user + " meets " + square.usedBy + " at " + map_.describe(tile));
        square.usedBy = user;
        square.solid = true;
    }

    void marker(const Command& command) {
        for (const Tile tile : command.tiles) {
            const Marker marker{command.names[0], tile, command.options.empty() ? 0 : parseNumber(command.options[0])};
            if (!map_.contains(tile)) throw LayoutError(map_.describe(tile) + " lies outside the map");
            map_.markers.push_back(marker);
            const Place place = placeOf(marker);
            for (const Tile built : place.built) occupy(built, marker.name);
            for (const Tile standing : place.standing) {
                // Standing tiles are reserved but not made solid, so later solid props are refused
                // there while people can still walk. A tile in use keeps its first user, which
                // lets markers share a standing place.
                if (map_.at(standing).usedBy.empty()) map_.at(standing).usedBy = "a place of " + marker.name;
            }
        }
    }

    static constexpr int kTriesPerPlant = 60;
    static constexpr int kDeepObject = 3;
    static constexpr int kTreeCover = 5;  // tiles behind a tree that its crown covers

    Map& map_;
};

}  // namespace

Map buildMap(const std::filesystem::path& layout) {
    Map map;
    Builder builder(map);
    readLayout(layout, map, [&](const Command& command) { builder.carryOut(command); });
    return map;
}

}  // namespace maps
