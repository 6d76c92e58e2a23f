/*
 * Builds a map node from a TMX file and finds its layers and objects by name. A reader that lives
 * for one load does the parsing, and the order matters: the grid comes first because layers and
 * objects are measured against it, and the tile sets come before the layers that choose among
 * them. A bad grid or layer ends the load with a report and a null result.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Files.h"

namespace stage {
namespace {

// Also keeps columns * rows within an int: 4096 * 4096 is 16777216.
constexpr int kLongestSide = 4096;
// The bits above these say how an editor flipped the tile.
constexpr unsigned kIdBits = 0x0FFFFFFF;

Size tileSizeOf(pugi::xml_node element) {
    return {element.attribute("tilewidth").as_float(), element.attribute("tileheight").as_float()};
}

// Reading stops at the first thing that is not a number, so damaged data gives a short list, which
// readLayer refuses by its count.
std::vector<int> parseCsv(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    std::vector<int> ids;
    // Read as unsigned because the flip bits can exceed an int: 2147483653 is 0x80000005, and the
    // mask leaves id 5.
    for (unsigned id = 0; numbers >> id;) ids.push_back(static_cast<int>(id & kIdBits));
    return ids;
}

}  // namespace

class TmxReader {
public:
    // Keeps a reference, so the file name must outlive the reader; load() uses both within one
    // expression.
    explicit TmxReader(const std::string& file) : file_(file) {}

    TileMap* read() {
        const std::optional<std::string> text = files::read(file_);
        if (!text) return nullptr;
        pugi::xml_document document;
        const bool parsed = document.load_buffer(text->data(), text->size());
        const pugi::xml_node root = document.child("map");
        if (!parsed || !readGrid(root)) return fail("is not an isometric map");

        for (const pugi::xml_node tileSet : root.children("tileset")) readTileSet(tileSet);
        for (const pugi::xml_node layer : root.children("layer")) {
            if (!readLayer(layer)) return fail("has a layer that is not CSV of the map's size");
        }
        for (const pugi::xml_node group : root.children("objectgroup")) readObjects(group);
        return map_;
    }

private:
    TileMap* fail(const char* problem) const {
        reportBadAsset("file", file_, problem);
        return nullptr;
    }

    // Fills in the map's grid before checking it; when the check fails, read() returns null
    // instead of the map. A missing width or height reads as 0 and fails too.
    bool readGrid(pugi::xml_node root) {
        TileGrid& grid = map_->grid_;
        grid = {root.attribute("width").as_int(), root.attribute("height").as_int(), tileSizeOf(root)};
        map_->setSize(grid.size());
        return root.attribute("orientation").value() == std::string_view("isometric") &&
               std::min(grid.columns, grid.rows) > 0 && std::max(grid.columns, grid.rows) <= kLongestSide;
    }

    void readTileSet(pugi::xml_node element) {
        const char* source = element.child("image").attribute("source").value();
        // The picture's path is relative to the map file: "../img/t.png" named in
        // "maps/a/level.tmx" becomes "maps/img/t.png".
        TileSet set{.texture = Texture::load(std::filesystem::path(file_).replace_filename(source).lexically_normal()),
                    .firstId = std::max(1, element.attribute("firstgid").as_int()),
                    .tileSize = tileSizeOf(element),
                    .spacing = element.attribute("spacing").as_float(),
                    .margin = element.attribute("margin").as_float()};
        const float pitch = set.tileSize.width + set.spacing;
        // Without a picture, or with a pitch too small to divide by, the set keeps its single
        // column.
        if (set.texture && pitch >= 1) {
            // The last tile has no spacing after it, so one spacing is added back: a picture 264
            // wide with margin 1, spacing 2 and tiles of 64 gives (264 - 2 + 2) / 66 = 4.
            set.columns =
                std::max(1, static_cast<int>((set.texture->size().width - 2 * set.margin + set.spacing) / pitch));
        }
        tileSets_.push_back(std::move(set));
    }

    // The set that holds the id; the first one for an empty layer.
    TileSet tileSetOf(int id) const {
        TileSet found = tileSets_.empty() ? TileSet{} : tileSets_.front();
        for (const TileSet& set : tileSets_) {
            // The last match wins, which relies on the sets being in ascending order of firstId:
            // with sets starting at 1 and 101, id 150 finds the second.
            if (set.firstId <= id) found = set;
        }
        return found;
    }

    bool readLayer(pugi::xml_node element) {
        const TileGrid& grid = map_->grid_;
        std::vector<int> tiles = parseCsv(element.child_value("data"));
        // The grid has at least one cell, so passing this also means the list is not empty, as
        // taking its maximum requires.
        if (std::ssize(tiles) != grid.columns * grid.rows) return false;
        // The highest id decides for the whole layer; TileLayer::draw skips ids below the chosen
        // set's first. This must come before the list is moved away.
        TileSet tileSet = tileSetOf(std::ranges::max(tiles));
        auto* layer = make<TileLayer>(grid, std::move(tileSet), std::move(tiles));
        layer->setName(element.attribute("name").value());
        layer->setVisible(element.attribute("visible").as_bool(true));
        layer->setOpacity(static_cast<int>(255 * element.attribute("opacity").as_float(1)));
        // The number of children so far is the next z-order, so the first layer gets 0.
        map_->addChild(layer, static_cast<int>(map_->children().size()));
        // Of two layers with one name, both stay children but the later is the one found by name.
        map_->layers_[layer->name()] = layer;
        return true;
    }

    void readObjects(pugi::xml_node group) {
        // TMX measures y downwards to the object's top. On a map 320 high, an object at y 32 with
        // height 64 has its lower edge at 320 - 32 - 64 = 224.
        const float mapHeight = map_->grid_.size().height;
        // Groups that share a name add to the same list.
        std::vector<MapObject>& objects = map_->objectGroups_[group.attribute("name").value()];
        for (const pugi::xml_node element : group.children("object")) {
            const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
            objects.push_back({.name = element.attribute("name").value(),
                               .type = element.attribute("type").value(),
                               .x = number("x"),
                               .y = mapHeight - number("y") - number("height"),
                               .width = number("width"),
                               .height = number("height")});
        }
    }

    const std::string& file_;
    TileMap* map_ = make<TileMap>();
    std::vector<TileSet> tileSets_;
};

int MapObject::typeNumber() const {
    return Value(type).asInt();
}

TileMap* TileMap::load(const std::string& file) {
    return TmxReader(file).read();
}

TileLayer* TileMap::layer(const std::string& name) const {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : found->second.get();
}

const std::vector<MapObject>& TileMap::objects(const std::string& group) const {
    // Outlives the call, so a reference to it can stand for a group that does not exist.
    static const std::vector<MapObject> none;
    const auto found = objectGroups_.find(group);
    return found == objectGroups_.end() ? none : found->second;
}

const MapObject* TileMap::findObject(const std::string& group, const std::string& name) const {
    const std::vector<MapObject>& candidates = objects(group);
    const auto found = std::ranges::find(candidates, name, &MapObject::name);
    // Points into the map's own list, so the result must not be used after the map is gone.
    return found == candidates.end() ? nullptr : &*found;
}

}  // namespace stage
