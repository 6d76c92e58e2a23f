// Draws a finished map's tiles and decorations where the game puts them, so that a layout can be judged without
// playing.
//   preview-map BUILD_RES_FOLDER LEVEL OUT.png ZOOM [X Y]
// With X and Y, the picture is one screen centred on that tile of the TMX file; without, it is the whole map.

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "tools/maps/Catalogue.h"
#include "tools/maps/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPixelsPerPoint = 2;
constexpr double kScreenWidth = 1136, kScreenHeight = 640;
constexpr int kHalfTile = maps::kTileWidth / 2;

// One rectangle of a picture and its place on the map. The depth orders the drawing, and flat
// layers keep 0.
struct Piece {
    fs::path picture;
    double u, v, w, h;  ///< In the picture, in points.
    double x, y;        ///< Its top left corner on the map.
    bool mirrored = false;
    int depth = 0;
};

pugi::xml_document load(const fs::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) throw std::runtime_error("cannot read " + file.string());
    return document;
}

// A plist dict lists each key and then its value as siblings. A missing key, or a null dict, gives
// a null node, so lookups can be chained and tested once at the end.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    return dict.find_child([&](pugi::xml_node node) { return key == node.child_value(); }).next_sibling();
}

// The constructor turns the TMX file into a flat list of pieces sorted back to front, which main
// then draws in order. Positions are in points, with the map's left corner at x 0.
class Scene {
public:
    Scene(const fs::path& res, int level)
        : res_(res), level_(level), tmx_(load(res / ("NewMap/scene" + std::to_string(level) + ".tmx"))) {
        for (const char* name : {"sceneobj3.plist", "sceneobj4.plist"}) sheets_.push_back(load(res / name));
        for (const pugi::xml_node layer : root().children("layer")) {
            if (!std::string_view(layer.attribute("name").value()).starts_with("obstruct")) addLayer(layer);
        }
        for (const pugi::xml_node object : root().find_child_by_attribute("name", "deco")) addDecoration(object);
        // The sort is stable so that pieces of equal depth keep the order they were added in; flat
        // layers thus stay in file order.
        std::ranges::stable_sort(pieces, {}, &Piece::depth);
    }

    int size() const { return root().attribute("width").as_int(); }
    // The middle of the tile: x moves it right, y left. Adding size() keeps the map from going
    // negative: for size 40, tile (0, 39) is centred half a tile from the left.
    double xOf(double x, double y) const { return (size() + x - y) * kHalfTile; }
    /// Of the tile's front corner.
    static double yOf(double x, double y) { return (x + y + 2) * maps::kTileHeight / 2; }

    std::vector<Piece> pieces;

private:
    pugi::xml_node root() const { return tmx_.child("map"); }
    // The row outweighs the column, so tile (3, 2) at 20030 is drawn after (50, 1) at 10500.
    static int depthOf(int x, int y) { return y * 10000 + x * 10; }

    void addLayer(pugi::xml_node layer) {
        const bool sorted = layer.attribute("name").value() == std::string_view("orderlayer");
        const std::vector<std::string> cells = maps::split(layer.child_value("data"), ',');
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            // stoi skips the line break that split leaves in front of a row's first number. In a
            // map 40 wide, index 85 is tile (5, 2).
            const int tile = std::stoi(cells[i]), x = i % size(), y = i / size();
            pugi::xml_node set;
            for (const pugi::xml_node candidate : root().children("tileset")) {
                // TmxWriter lists the sets in ascending firstgid, so the last match owns the tile.
                // The empty number 0 matches none.
                if (candidate.attribute("firstgid").as_int() <= tile) set = candidate;
            }
            if (!set) continue;
            const int cell = tile - set.attribute("firstgid").as_int();
            const double height = set.attribute("tileheight").as_int();
            fs::path picture = res_ / "NewMap" / set.child("image").attribute("source").value();
            picture.replace_filename(picture.stem().string() + "@2x.png");
            // The picture's lower edge lies at the tile's front corner, so taller cells reach
            // upwards.
            pieces.push_back({picture, cell % maps::kSetColumns * (maps::kTileWidth + 1.0),
                              cell / maps::kSetColumns * (height + 1), maps::kTileWidth, height, xOf(x, y) - kHalfTile,
                              yOf(x, y) - height, false, sorted ? depthOf(x, y) : 0});
        }
    }

    void addDecoration(pugi::xml_node object) {
        // Adding 1 restores the pixel that TmxWriter takes off the height; the division drops it
        // again for whole multiples.
        const auto tiles = [&](const char* key) { return (object.attribute(key).as_int() + 1) / maps::kTileHeight; };
        const int w = tiles("width"), d = tiles("height"), x = tiles("x") + w - 1, y = tiles("y") + d - 1;
        const bool mirrored = object.attribute("type").as_int() != 0;
        const std::string name = object.attribute("name").value();
        // Only the statue varies with the level: level 3 takes statue_m02_f00.
        const std::string frameName = name + "_m0" + std::to_string(name == "statue" ? level_ - 1 : 0) + "_f00";
        for (const pugi::xml_document& sheet : sheets_) {
            const pugi::xml_node top = sheet.child("plist").child("dict");
            const pugi::xml_node frame = valueOf(valueOf(top, "frames"), frameName);
            if (!frame) continue;
            const auto points = [&](const char* key) { return valueOf(frame, key).text().as_int() / kPixelsPerPoint; };
            // Offset of the trimmed frame from the middle of its untrimmed picture; mirroring
            // swaps its ends. With sourceW 100, left 10 and w 30, it spans -40 to -10, or mirrored
            // 10 to 40.
            const double left = points("left") - points("sourceW") / 2;
            pieces.push_back({res_ / valueOf(valueOf(frame, "texture") ? frame : top, "texture").child_value(),
                              points("x"), points("y"), points("w"), points("h"),
                              xOf(x - w / 2.0, y - d / 2.0) + (mirrored ? -left - points("w") : left),
                              yOf(x, y) - points("sourceH") + points("top"), mirrored, depthOf(x, y)});
            return;
        }
        throw std::runtime_error("there is no frame " + frameName);
    }

    fs::path res_;
    int level_;
    pugi::xml_document tmx_;
    std::vector<pugi::xml_document> sheets_;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype([](cairo_surface_t* s) { cairo_surface_destroy(s); })>;

void draw(cairo_t* cr, const Piece& piece) {
    static std::map<fs::path, Surface> pictures;
    Surface& picture = pictures[piece.picture];
    if (!picture) picture.reset(cairo_image_surface_create_from_png(piece.picture.c_str()));

    cairo_save(cr);
    // A mirrored piece starts at its right edge and is drawn leftwards, so x stays the left edge
    // in both cases.
    cairo_translate(cr, piece.x + (piece.mirrored ? piece.w : 0), piece.y);
    cairo_scale(cr, piece.mirrored ? -1 : 1, 1);
    // The rectangle is added in points, before the scale to pixels. Cairo fixes a path's
    // coordinates as they are added, so the second scale affects only the picture.
    cairo_rectangle(cr, 0, 0, piece.w, piece.h);
    cairo_scale(cr, 1 / kPixelsPerPoint, 1 / kPixelsPerPoint);
    cairo_set_source_surface(cr, picture.get(), -piece.u * kPixelsPerPoint, -piece.v * kPixelsPerPoint);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 5 && argc != 7)
        throw std::runtime_error("usage: preview-map BUILD_RES_FOLDER LEVEL OUT.png ZOOM [X Y]");
    const Scene scene(argv[1], std::stoi(argv[2]));
    const double zoom = std::stod(argv[4]);
    const bool whole = argc == 5;
    const double width = whole ? scene.size() * maps::kTileWidth * zoom : kScreenWidth;
    const double height = whole ? width / 2 : kScreenHeight;
    // For the whole map, the front corner of this tile is the map's centre: with size 40, tile
    // (19, 19) ends 20 tile heights down, half of 40.
    const double x = whole ? scene.size() / 2 - 1 : std::stod(argv[5]), y = whole ? x : std::stod(argv[6]);

    const Surface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(picture.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0.64, 0.87, 0.96);
    cairo_paint(cr);
    // Smoothed edges would leave faint seams between adjoining tiles.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // These take effect from the last call up: the wanted tile goes to the origin, is zoomed, then
    // moves to the picture's middle.
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, zoom, zoom);
    cairo_translate(cr, -scene.xOf(x, y), -Scene::yOf(x, y));
    for (const Piece& piece : scene.pieces) draw(cr, piece);
    if (cairo_surface_write_to_png(picture.get(), argv[3])) throw std::runtime_error("cannot write the picture");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
