// The restaurant of the current level: its tile map, its named places, and the decorations and fixed objects that the
// map itself sets out. Its position and scale are the scene's camera.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/BVDecorationVO.h"
#include "model/BVMapMetaVO.h"

namespace stage {
class TileLayer;
class TileMap;
struct MapObject;
}  // namespace stage

class BVTiledOrderLayer;
class VWCameraMan;
class VWDecoration;
class VWMPGNpc;
class VWMissionNpc;
class VWTVManNpc;
class VWTeleportBooth;
class VWWareHouse;

// The tile that holds an object's own point.
stage::Vec2 MapToWorldIntVec2(const stage::MapObject& object, float mapHeightPixels);

class BVTiledMap : public stage::Node {
public:
    // The floor layer that rises and shrinks tile by tile.
    static constexpr const char* kRisingFloor = "background2";

    static BVTiledMap* create();

    // Throws std::runtime_error for a map that is missing or lacks a required layer or marker.
    void loadTMXMap(int level);
    void unloadMap();
    // Hides the layer and puts a copy in its place whose tiles are sprites.
    BVTiledOrderLayer* loadFromTmxLayer(const std::string& layerName);
    void setTextureWithResSetFileName(const std::string& file);

    // Both are null while no map is loaded. Every world object is a child of the order layer.
    stage::TileMap* tmxMap() const { return tmxMap_; }
    BVTiledOrderLayer* orderLayer() const { return orderLayer_; }
    // The same record for every level.
    BVMapMetaVO* meta() { return &meta_; }
    int columns() const;
    int rows() const;
    const stage::Rect& getDragBounds() const { return dragBounds_; }

    // What the loaded map has set out; empty or null while there is none.
    std::vector<VWDecoration*> decorations;  // without the statues; the frontmost first
    std::vector<VWDecoration*> statues;
    VWTeleportBooth* teleportBooth = nullptr;
    VWMissionNpc* missionNpc = nullptr;
    VWTVManNpc* tvMan = nullptr;
    VWWareHouse* wareHouse = nullptr;
    VWCameraMan* cameraMan = nullptr;
    VWMPGNpc* boardGameGate = nullptr;

private:
    stage::TileLayer& requiredLayer(const std::string& name) const;
    void analyMetadata();
    void loadOrderlayer(const std::string& layerName);
    void loadDecorations(int level);
    void placeFixedObjects();
    void fixDecorationsBugs();
    void loadObstructions();
    void validateMapBgSize();

    stage::TileMap* tmxMap_ = nullptr;
    BVTiledOrderLayer* orderLayer_ = nullptr;
    BVMapMetaVO meta_;
    stage::Rect dragBounds_;
    // Those of earlier loads stay, because an open panel may still be showing one.
    std::deque<BVDecorationVO> decorationRecords_;
};
