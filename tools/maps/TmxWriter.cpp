/*
 * Builds a TMX document in memory with pugixml and saves it. Tile sets come first, because a layer
 * adds its set's first number to the cells it writes; marker and decoration objects follow the
 * layers. The functions ending in Cell turn a square, its position or its neighbours into a cell
 * within a set, or kNone for no tile. One Writer serves one file, since its counters for tiles,
 * layers and objects run on through the document.
 */
#include "tools/maps/TmxWriter.h"

#include <functional>
#include <pugixml.hpp>

#include "tools/maps/Catalogue.h"

namespace maps {
namespace {

// Both axes of an object count in tile heights, x as well, as isometric TMX maps expect.
constexpr int kObjectGrid = kTileHeight;
// preview.cpp reads any type other than 0 on a decoration as mirrored.
constexpr int kMirroredType = 2;
constexpr int kPostSpacing = 6;
constexpr std::pair<Side, Tile> kNeighbours[] = {
    {kNorth, {0, -1}}, {kEast, {1, 0}}, {kSouth, {0, 1}}, {kWest, {-1, 0}}};

// A pattern's square of cells lies in one row of the set and repeats over the map. Were
// kPatternTiles 4, tile (5, 2) would take cell 2 * 4 + 1 = 9 of the row.
int patternCell(int row, Tile tile) {
    return row * kSetColumns + tile.y % kPatternTiles * kPatternTiles + tile.x % kPatternTiles;
}

// The mask of sides is itself the column. The trims' rows follow those of the grounds, which is
// why addLayers counts both in the height of ground.png.
int trimCell(std::string_view trim, int sides) {
    if (sides == 0) return kNone;
    return (static_cast<int>(kGrounds.size()) + indexOf(kTrims, trim)) * kSetColumns + sides;
}

class Writer {
public:
    explicit Writer(const Map& map) : map_(map), root_(document_.append_child("map")) {}

    bool write(const std::filesystem::path& file) {
        addHeader();
        addLayers();
        addMarkers();
        addDecorations();
        // The counters are final only after the layers and objects have been added.
        root_.append_attribute("nextlayerid") = nextLayer_;
        root_.append_attribute("nextobjectid") = nextObject_;
        return document_.save_file(file.c_str(), " ");
    }

private:
    void addHeader() {
        root_.append_attribute("version") = "1.4";
        root_.append_attribute("orientation") = "isometric";
        root_.append_attribute("renderorder") = "right-down";
        root_.append_attribute("width") = map_.size;
        root_.append_attribute("height") = map_.size;
        root_.append_attribute("tilewidth") = kTileWidth;
        root_.append_attribute("tileheight") = kTileHeight;
    }

    void addLayers() {
        const auto pitch = [](int cellHeight) { return cellHeight + kSetSpacing; };
        const int floorPicture = kFloorSetRows * pitch(kTileHeight);
        // The game cuts "orderlayer" and "background2" by tile number alone, so their set comes first.
        const int tall = addTileSet("carpets", "../iso-floor0.png", kTallCellHeight, floorPicture);
        const int floors = addTileSet("floors", "../iso-floor0.png", kTileHeight, floorPicture);
        const int grounds =
            addTileSet("ground", "ground.png", kTileHeight, (kGrounds.size() + kTrims.size()) * pitch(kTileHeight));
        const int walls =
            addTileSet("walls", "walls_" + map_.style + ".png", kWallCellHeight, kWallSetRows * pitch(kWallCellHeight));

        // File order is drawing order: later layers lie over earlier ones.
        addLayer("ground", grounds, [this](Tile tile) { return groundCell(tile); });
        addLayer("background", floors, [this](Tile tile) { return floorCell(tile); });
        addLayer("paint", grounds, [this](Tile tile) { return map_.at(tile).paint; });
        addLayer("borders", grounds, [this](Tile tile) { return borderCell(tile); });
        addLayer("background2", tall, [this](Tile tile) { return map_.at(tile).carpet; });
        addLayer("walls", walls, [this](Tile tile) { return wallCell(tile); });
        addLayer("orderlayer", tall, [this](Tile tile) { return fenceCell(tile); });
        addObstacles("obstruct", tall, &Square::openToCustomers);
        addObstacles("obstruct2", tall, &Square::openToStaff);
    }

    /// Returns the number of the set's first tile.
    int addTileSet(const char* name, const std::string& picture, int cellHeight, int pictureHeight) {
        const int first = nextTile_;
        // Adding one spacing makes the count right whether or not the picture ends in one:
        // 49-pixel cells with a spacing of 1 give 10 rows for a height of 500 and of 499.
        const int count = (pictureHeight + kSetSpacing) / (cellHeight + kSetSpacing) * kSetColumns;
        nextTile_ += count;
        pugi::xml_node set = root_.append_child("tileset");
        set.append_attribute("firstgid") = first;
        set.append_attribute("name") = name;
        set.append_attribute("tilewidth") = kTileWidth;
        set.append_attribute("tileheight") = cellHeight;
        set.append_attribute("spacing") = kSetSpacing;
        set.append_attribute("tilecount") = count;
        set.append_attribute("columns") = kSetColumns;
        pugi::xml_node image = set.append_child("image");
        image.append_attribute("source") = picture.c_str();
        image.append_attribute("width") = kSetColumns * (kTileWidth + kSetSpacing);
        image.append_attribute("height") = pictureHeight;
        return first;
    }

    pugi::xml_node addGroup(const char* element, const char* name) {
        pugi::xml_node node = root_.append_child(element);
        node.append_attribute("id") = nextLayer_++;
        node.append_attribute("name") = name;
        return node;
    }

    pugi::xml_node addLayer(const char* name, int firstTile, const std::function<int(Tile)>& cellAt) {
        std::string csv = "\n";
        // The separators need the tiles row by row, with x running fastest. For a map of size 2
        // and firstTile 1, the cells 0, none, 3, none become "1,0," and "4,0" on two lines.
        for (const Tile tile : map_.tiles()) {
            const int cell = cellAt(tile);
            csv += std::to_string(cell == kNone ? 0 : firstTile + cell);
            csv += tile.x + 1 < map_.size ? "," : tile.y + 1 < map_.size ? ",\n" : "\n";
        }
        pugi::xml_node layer = addGroup("layer", name);
        layer.append_attribute("width") = map_.size;
        layer.append_attribute("height") = map_.size;
        pugi::xml_node data = layer.append_child("data");
        data.append_attribute("encoding") = "csv";
        data.text() = csv.c_str();
        return layer;
    }

    // A closed square gets the set's first cell and an open one stays empty. The low opacity lets
    // the layers beneath show through in Tiled.
    void addObstacles(const char* name, int firstTile, bool (Square::*isOpen)() const) {
        pugi::xml_node layer =
            addLayer(name, firstTile, [&](Tile tile) { return (map_.at(tile).*isOpen)() ? kNone : 0; });
        layer.append_attribute("opacity") = "0.2";
    }

    /// The sides of `tile` whose neighbour passes the test.
    int sidesWhere(Tile tile, const std::function<bool(const Square&)>& test) const {
        int sides = 0;
        for (const auto& [side, step] : kNeighbours) {
            // Squares beyond the map are skipped before at() is asked for them, so the map's rim
            // adds no side.
            if (map_.contains(tile + step) && test(map_.at(tile + step))) sides |= side;
        }
        return sides;
    }

    int groundCell(Tile tile) const {
        const Square& square = map_.at(tile);
        return square.ground == kNone || square.floor != kNone ? kNone : patternCell(square.ground, tile);
    }

    int floorCell(Tile tile) const {
        const int floor = map_.at(tile).floor;
        return floor == kNone ? kNone : patternCell(kFirstFloorRow + floor, tile);
    }

    // Of two floors that meet, only the one with the higher number draws boards, so a threshold
    // appears once: floor 3 beside floor 1 gets it, floor 1 does not. A floor without a threshold
    // is shaded next to walls. For ground, the kNone test must precede the lookup in kGrounds.
    int borderCell(Tile tile) const {
        const Square& square = map_.at(tile);
        if (square.floor != kNone) {
            const int threshold = sidesWhere(
                tile, [&](const Square& other) { return other.floor != kNone && other.floor < square.floor; });
            if (threshold != 0) return trimCell("boards", threshold);
            return trimCell("shade", sidesWhere(tile, [](const Square& other) { return other.wall != kNone; }));
        }
        if (square.ground == kNone || kGrounds[square.ground].border.empty()) return kNone;
        return trimCell(kGrounds[square.ground].border, sidesWhere(tile, [&](const Square& other) {
                            return other.ground != square.ground && other.ground != kNone;
                        }));
    }

    // A cliff cell stands on the map's last row or column and reaches up to the edge of the land.
    int wallCell(Tile tile) const {
        // The first kCliffTiles tiles of either edge keep their walls. The corner passes both
        // tests, so it is handled before the single edges.
        const bool south = tile.y == map_.size - 1 && tile.x >= kCliffTiles;
        const bool east = tile.x == map_.size - 1 && tile.y >= kCliffTiles;
        if (south && east) return kCliffCornerCell;
        if (south) return kSouthCliffCell + tile.x % kCliffCells;
        if (east) return kEastCliffCell + tile.y % kCliffCells;
        return map_.at(tile).wall;
    }

    // Ends, corners, crossings and lone fences keep the post; a rail needs fences on exactly two
    // opposite sides. Posts also return at multiples of kPostSpacing, counted from the map's edge
    // and not the fence's start: a fence from x 4 to 13 has posts at 4, 6, 12 and 13.
    int fenceCell(Tile tile) const {
        const int fence = map_.at(tile).fence;
        if (fence == kNone) return kNone;
        const int sides = sidesWhere(tile, [](const Square& other) { return other.fence != kNone; });
        FencePiece piece = kPost;
        if (sides == (kEast | kWest) && tile.x % kPostSpacing != 0) piece = kAlongX;
        if (sides == (kNorth | kSouth) && tile.y % kPostSpacing != 0) piece = kAlongY;
        return kFenceRow * kSetColumns + fence * kFencePieces + piece;
    }

    // An object is a rectangle that stops one pixel short of its last row: the game reads the row from the lower edge.
    void addObject(pugi::xml_node group, const std::string& name, int type, Tile front, int width, int depth) {
        // The front tile is the one with the largest x and y. With front (5, 7), width 2 and depth
        // 3, the rectangle starts at column 4 and row 5, and its lower edge lies in row 7; a full
        // height would put that edge on row 8.
        pugi::xml_node object = group.append_child("object");
        object.append_attribute("id") = nextObject_++;
        object.append_attribute("name") = name.c_str();
        object.append_attribute("type") = type;
        object.append_attribute("x") = (front.x + 1 - width) * kObjectGrid;
        object.append_attribute("y") = (front.y + 1 - depth) * kObjectGrid;
        object.append_attribute("width") = width * kObjectGrid;
        object.append_attribute("height") = depth * kObjectGrid - 1;
    }

    void addMarkers() {
        const pugi::xml_node group = addGroup("objectgroup", "meta");
        for (const Marker& marker : map_.markers) addObject(group, marker.name, marker.type, marker.tile, 1, 1);
    }

    void addDecorations() {
        const pugi::xml_node group = addGroup("objectgroup", "deco");
        for (const Decoration& deco : map_.decorations) {
            addObject(group, deco.name, deco.mirrored ? kMirroredType : 0, deco.front, deco.width, deco.depth);
        }
    }

    const Map& map_;
    // Must be declared before root_, whose initialiser appends to it.
    pugi::xml_document document_;
    pugi::xml_node root_;
    // Numbering starts at 1 because 0 means an empty cell in TMX.
    int nextTile_ = 1;
    int nextLayer_ = 1;
    int nextObject_ = 1;
};

}  // namespace

void writeTmx(const Map& map, const std::filesystem::path& file) {
    // Saving creates no folders, so they must exist first.
    std::filesystem::create_directories(file.parent_path());
    if (!Writer(map).write(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace maps
