/*
 * Loads one level's tile map and turns its marker and decoration objects into tile positions,
 * sprites and world objects. loadTMXMap runs the steps in a fixed order: markers go into meta_
 * first, because the fixed objects are placed from it, and the order layer exists before
 * decorations and objects become its children. Pixel positions pass through tileOf, which also
 * flips the vertical axis. Each load begins with unloadMap, so the public lists and pointers
 * describe one map at a time.
 */
#include "world/BVTiledMap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "boardgame/VWMPGNpc.h"
#include "core/Lifetime.h"
#include "core/UTMath.h"
#include "engine/base/Format.h"
#include "engine/tilemap/TileMap.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "world/BVScene.h"
#include "world/BVTiledOrderLayer.h"
#include "world/BVTrackFinder.h"
#include "world/Staff.h"
#include "world/VWCameraMan.h"
#include "world/VWDecoration.h"
#include "world/VWMissionNpc.h"
#include "world/VWTVManNpc.h"
#include "world/VWTeleportBooth.h"
#include "world/VWWareHouse.h"

using stage::MapObject;
using stage::Vec2;

namespace {

// Map objects are measured on a square grid of this many pixels.
constexpr float kCell = 24;
// Added to the z-order that the copied layer takes over from its source.
constexpr int kOrderLayerLift = 5;
// Taken from calcZOrder, so the lift follows the depth formula if that is ever changed.
constexpr int kOneRow = utmath::calcZOrder(0, 1, 0);
// The two flags are bits of a decoration's type number: 3 sets both, 0 neither.
constexpr int kHangingBit = 1;
constexpr int kMirroredBit = 2;
// In tiles: a spawn at (10, 5) puts the booth at (11, 4).
constexpr Vec2 kBoothFromSpawn{1, -1};
constexpr Vec2 kWareHouseFromSauceLine{-1, -1.5};

const std::map<std::string, int> kCartKindsByMarker{
    {"Hospital_Temple", 1},    {"Hospital_Behavior", 2},     {"Hospital_Brain", 3},
    {"Hospital_Digestion", 4}, {"Hospital_Psychologist", 5},
};

// For pictures that their tile alone would put in the wrong place or at the wrong depth.
struct Correction {
    Vec2 shift;
    // Added to the z-order, not a replacement for it; a negative value moves the picture further
    // back.
    int depth = 0;
};
const std::map<std::string, Correction> kCorrections{
    {"office", {.depth = 11}},
    {"sm_tools", {.depth = 11}},
    {"anquandiyi", {.depth = 11}},
    {"potato&noodles", {.shift = {-10, 10}}},
    {"plant1", {.depth = 10937}},
    {"bike", {.shift = {15, -4}}},
    {"cook_cloth", {.shift = {20, 25}, .depth = 60000}},
    {"cook_dec", {.shift = {15, 5}}},
    {"sex_desk", {.shift = {-10, 0}}},
    {"npc_desk", {.shift = {20, 0}}},
    {"charts", {.depth = -60000}},
    {"left_06_special", {.depth = -15000}},
    {"safetyFirst", {.shift = {20, 20}, .depth = -60000}},
    {"Guard_Room", {.depth = -10000}},
    {"Fence", {.depth = -10000}},
    {"Hospital_Logo", {.depth = -40000}},
    {"Hospital_Logo_2", {.depth = -4000000}},
};

// Fractions of a pixel are cut off before the division. On a map 480 pixels high, an object at
// (50.9, 100.5) with no pixelsRight gets column floor(50 / 24) = 2 and row floor(380 / 24) = 15.
Vec2 tileOf(const MapObject& object, float mapHeight, float pixelsRight) {
    return {std::floor((std::trunc(object.x) + pixelsRight) / kCell),
            std::floor((mapHeight - std::trunc(object.y)) / kCell)};
}

const MapObject& requiredMarker(const stage::TileMap& map, const std::string& name) {
    const MapObject* marker = map.findObject("meta", name);
    if (!marker) throw std::runtime_error("the map has no marker " + name);
    return *marker;
}

// The points come in any order; one that is still to come holds the place of a later one.
void setPathPoint(std::vector<Vec2>& path, int number, Vec2 tile) {
    // Path numbers count from 1; anything lower would index before the start of the vector.
    if (number < 1) return;
    // On an empty path, number 3 first stores its tile three times; numbers 1 and 2 then overwrite
    // the first two entries.
    if (std::ssize(path) < number) path.resize(number, tile);
    path[number - 1] = tile;
}

// Sorts a marker by its name into the matching field. Names without a branch, such as "spawn", are
// passed over. Where a field holds a single tile, the last marker of that name wins.
void readMarker(BVMapMetaVO& meta, const MapObject& marker, float mapHeight) {
    // A marker that was snapped to the grid may lie a pixel short of its column.
    const Vec2 tile = tileOf(marker, mapHeight, 1);
    const std::string& name = marker.name;
    // Only the prefix has to match, and the full name is kept in the record to tell the places
    // apart.
    if (name.starts_with("stay")) {
        meta.stays.push_back({tile.x, tile.y, marker.typeNumber(), name});
    } else if (name == "line") {
        meta.lines.push_back(tile);
    } else if (name == "dining") {
        meta.dinings.push_back({tile.x, tile.y, marker.typeNumber(), ""});
    } else if (name == "vehicle") {
        meta.vehicles.push_back({tile.x, tile.y, marker.typeNumber(), ""});
    } else if (name == "tvMan") {
        setPathPoint(meta.tvManPath, marker.typeNumber(), tile);
    } else if (name == "sauceStartPoint") {
        meta.sauceStartPoint = tile;
    } else if (name == "carema") {
        meta.cameraPoint = tile;
    } else if (name == "mpg_gate") {
        meta.boardGameGate = tile;
    } else if (name == "hospital_gate") {
        meta.hospitalGate = tile;
    } else if (kCartKindsByMarker.contains(name)) {
        meta.hospitalPoints[kCartKindsByMarker.at(name)] = tile;
    }
}

BVDecorationVO decorationOf(const MapObject& object, float mapHeight) {
    // Measures from the last pixel column, so the record holds the rightmost tile: x = 24 and
    // width 48 give (24 + 47) / 24, which is column 2.
    const Vec2 tile = tileOf(object, mapHeight, std::trunc(object.width) - 1);
    // A tile that is partly covered counts in full: 50 pixels make 3 tiles.
    const auto inTiles = [](float pixels) { return static_cast<int>(std::ceil(std::trunc(pixels) / kCell)); };
    BVDecorationVO record{.x = static_cast<int>(tile.x),
                          .y = static_cast<int>(tile.y),
                          .width = inTiles(object.width),
                          .height = inTiles(object.height),
                          .resId = object.name,
                          .topAnchored = (object.typeNumber() & kHangingBit) != 0,
                          .mirrored = (object.typeNumber() & kMirroredBit) != 0};
    // Tile and picture name together are the key of this lookup, so the record must be filled in
    // first.
    record.mutantId = BVGameModel::getInstance()->decoGetMutant(record.x, record.y, record.resId);
    return record;
}

}  // namespace

Vec2 MapToWorldIntVec2(const MapObject& object, float mapHeightPixels) {
    return tileOf(object, mapHeightPixels, 0);
}

BVTiledMap* BVTiledMap::create() {
    return make_auto<BVTiledMap>();
}

int BVTiledMap::columns() const {
    return tmxMap_ ? tmxMap_->columns() : 0;
}

int BVTiledMap::rows() const {
    return tmxMap_ ? tmxMap_->rows() : 0;
}

void BVTiledMap::loadTMXMap(int level) {
    unloadMap();
    const std::string file = stage::format("NewMap/scene%d.tmx", level);
    tmxMap_ = stage::TileMap::load(file);
    if (!tmxMap_) throw std::runtime_error("cannot read " + file);
    addChild(tmxMap_);

    analyMetadata();
    loadOrderlayer("orderlayer");
    loadDecorations(level);
    placeFixedObjects();
    fixDecorationsBugs();
    loadObstructions();
    validateMapBgSize();
    setTextureWithResSetFileName(BVGameModel::getInstance()->getCurrentFloorFileName());
}

void BVTiledMap::unloadMap() {
    if (!tmxMap_) return;
    // Comes before the removal, because the target may be one of the nodes that go with the map.
    BVScene::getInstance()->focusAtTarget(nullptr);
    tmxMap_->removeFromParent();
    tmxMap_ = nullptr;
    orderLayer_ = nullptr;

    // These pointers refer to descendants of the map just removed and must not outlive it.
    // decorationRecords_ is left alone on purpose.
    decorations.clear();
    statues.clear();
    teleportBooth = nullptr;
    missionNpc = nullptr;
    tvMan = nullptr;
    wareHouse = nullptr;
    cameraMan = nullptr;
    boardGameGate = nullptr;
}

// Needs a loaded map, since tmxMap_ is used unchecked.
stage::TileLayer& BVTiledMap::requiredLayer(const std::string& name) const {
    stage::TileLayer* layer = tmxMap_->layer(name);
    if (!layer) throw std::runtime_error("the map has no layer " + name);
    return *layer;
}

void BVTiledMap::analyMetadata() {
    const float height = rows() * kCell;
    // The record is reused for every level; without this the lists would grow with each load.
    meta_.clear();
    meta_.spawn = MapToWorldIntVec2(requiredMarker(*tmxMap_, "spawn"), height);

    const MapObject& npc = requiredMarker(*tmxMap_, "NPC");
    const Vec2 npcTile = MapToWorldIntVec2(npc, height);
    meta_.npc = {npcTile.x, npcTile.y, npc.typeNumber(), ""};

    for (const StaffMember& member : kStaff) {
        meta_.rolePoints[member.role] = MapToWorldIntVec2(requiredMarker(*tmxMap_, member.role), height);
    }
    for (const MapObject& marker : tmxMap_->objects("meta")) readMarker(meta_, marker, height);

    // Must follow the loop above, which collects the lines. The utmath setup below must precede
    // the order layer, whose sprites get their positions from utmath.
    rule::configLines(meta_.lines);
    utmath::config(columns(), rows());
}

BVTiledOrderLayer* BVTiledMap::loadFromTmxLayer(const std::string& layerName) {
    stage::TileLayer& layer = requiredLayer(layerName);
    BVTiledOrderLayer* copy = BVTiledOrderLayer::createFrom(&layer);
    // createFrom leaves the copy without a parent; as a child of the map it is removed together
    // with it.
    tmxMap_->addChild(copy, layer.zOrder());
    return copy;
}

void BVTiledMap::loadOrderlayer(const std::string& layerName) {
    orderLayer_ = loadFromTmxLayer(layerName);
    orderLayer_->setZOrder(orderLayer_->zOrder() + kOrderLayerLift);
}

void BVTiledMap::loadDecorations(int level) {
    for (const MapObject& object : tmxMap_->objects("deco")) {
        if (object.name.empty()) continue;
        const BVDecorationVO record = decorationOf(object, rows() * kCell);
        if (!BVGameModel::getInstance()->isValidDecoId(record.resId, record.mutantId)) continue;

        // Each decoration points at its record, so the records live in a deque: appending to it
        // does not move existing elements, as a growing vector would.
        auto* decoration = make_auto<VWDecoration>(&decorationRecords_.emplace_back(record));
        orderLayer_->addChild(decoration);
        if (record.resId == "statue") {
            // Statues take their look from the level: level 3 shows mutant 2.
            decoration->setMutantId(level - 1);
            statues.push_back(decoration);
        } else {
            decorations.push_back(decoration);
        }
    }
    // Highest z-order first; decorations of equal depth keep their order from the map.
    std::ranges::stable_sort(decorations, std::greater(), &VWDecoration::zOrder);
}

void BVTiledMap::placeFixedObjects() {
    const auto place = [this](auto* object, int lift = 0) {
        if (object) orderLayer_->addChild(object, object->zOrder() + lift);
        return object;
    };
    const BVStayPosVO& npc = meta_.npc;
    teleportBooth = place(make_auto<VWTeleportBooth>(meta_.spawn + kBoothFromSpawn));
    missionNpc = place(make_auto<VWMissionNpc>(Vec2(npc.x, npc.y), static_cast<eDirection>(npc.type)));
    // A map without "tvMan" markers leaves the pointer null, so users of tvMan have to check it.
    if (!meta_.tvManPath.empty()) tvMan = place(make_auto<VWTVManNpc>(meta_.tvManPath));
    // The half row is intended, as positions need not be whole tiles: (8, 6) gives (7, 4.5).
    wareHouse = place(make_auto<VWWareHouse>(meta_.sauceStartPoint + kWareHouseFromSauceLine));
    cameraMan = place(make_auto<VWCameraMan>(meta_.cameraPoint), kOneRow);
    boardGameGate = place(make_auto<VWMPGNpc>(meta_.boardGameGate), kOneRow);
    // Decided once per load; the gate is created in either case.
    boardGameGate->setVisible(BVNewbeGuide::getInstance()->isGuided("c4"));
}

// Applies kCorrections by picture name. Statues are kept in their own list and are not touched.
// Both values are added, so running this twice on the same decorations would shift them twice.
void BVTiledMap::fixDecorationsBugs() {
    for (VWDecoration* decoration : decorations) {
        const auto found = kCorrections.find(decoration->decorationVO->resId);
        if (found == kCorrections.end()) continue;
        decoration->setPosition(decoration->position() + found->second.shift);
        decoration->setZOrder(decoration->zOrder() + found->second.depth);
    }
}

void BVTiledMap::loadObstructions() {
    const auto load = [this](BVTrackFinder* finder, const std::string& layerName) {
        stage::TileLayer& layer = requiredLayer(layerName);
        finder->loadObstruct(&layer, {columns(), rows()});
        // The layer only carries data for the finder and is not meant to be seen.
        layer.setVisible(false);
    };
    load(BVTrackFinder::getInstance(), "obstruct");
    load(BVTrackFinder::getInstance2(), "obstruct2");
}

// unloadMap does not reset the bounds, so they stay those of the last map until the next load.
void BVTiledMap::validateMapBgSize() {
    dragBounds_ = {{}, tmxMap_->size()};
}

void BVTiledMap::setTextureWithResSetFileName(const std::string& file) {
    if (!tmxMap_) return;
    for (const char* name : {"background", kRisingFloor, "background3"}) {
        // A map may lack some of these floor layers; they are skipped, whereas requiredLayer would
        // throw.
        if (stage::TileLayer* layer = tmxMap_->layer(name)) layer->setTexture(stage::Texture::load(file));
    }
}
