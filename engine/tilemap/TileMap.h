// An isometric map read from a TMX file: one child for each tile layer, at z-orders 0, 1, 2... in the file's order,
// and the objects of its object groups. Layer data is CSV, and each layer draws from one tile set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TileLayer.h"

namespace stage {

// Measured on a square grid of the map's tile height: y, the object's lower edge, runs up from the map's bottom.
struct MapObject {
    std::string name;
    std::string type;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The type as a number; 0 when it is none.
    int typeNumber() const;
};

class TileMap : public Node {
public:
    // Null, after one log line, when the file is missing or malformed.
    static TileMap* load(const std::string& file);

    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }
    Size tileSize() const { return grid_.tileSize; }

    // Null when there is no such layer.
    TileLayer* layer(const std::string& name) const;
    // In the file's order; empty when there is no such group.
    const std::vector<MapObject>& objects(const std::string& group) const;
    // The first of that name, or null.
    const MapObject* findObject(const std::string& group, const std::string& name) const;

private:
    friend class TmxReader;

    TileGrid grid_;
    std::map<std::string, Ref<TileLayer>> layers_;
    std::map<std::string, std::vector<MapObject>> objectGroups_;
};

}  // namespace stage
