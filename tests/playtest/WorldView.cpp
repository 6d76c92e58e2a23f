/*
 * Finds objects on the restaurant's map by name and picks the point to tap so that the wanted one
 * is likely to answer, not another that overlaps it. Both tasks use the same list of shown
 * objects, in the order of the map layer's children. Candidate points are compared in the map's
 * coordinates, and only the chosen one is converted for the screen.
 */
#include "tests/playtest/WorldView.h"

#include <algorithm>

#include "model/BVDecorationVO.h"
#include "tests/playtest/Screen.h"
#include "tests/playtest/Script.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"
#include "world/VWBuffNpc.h"
#include "world/VWDecoration.h"

using stage::Vec2;

namespace playtest {
namespace {

// A hit area is tried at this many places along each side.
constexpr int kAimSteps = 7;

bool isCalled(const VWObject& object, const std::string& name) {
    const auto* decoration = dynamic_cast<const VWDecoration*>(&object);
    const auto* staff = dynamic_cast<const VWBuffNpc*>(&object);
    return className(object) == name || (decoration && decoration->decorationVO->resId == name) ||
           (staff && staff->npcName == name);
}

// How many other things would answer a tap at that point of the map.
std::ptrdiff_t rivalsAt(Vec2 point, const VWObject& wanted) {
    const auto isRival = [&](VWObject* other) {
        auto* decoration = dynamic_cast<VWDecoration*>(other);
        // Decorations with fewer than two mutations do not count as rivals, nor does a VWPantry,
        // even where their hit areas cover the point.
        const bool isScenery = decoration ? decoration->numMutations() < 2 : className(*other) == "VWPantry";
        return other != &wanted && !isScenery && other->hitTest(point);
    };
    const auto covers = [point](const UIDrop* drop) { return drop->hitTest(point); };
    return std::ranges::count_if(worldObjects(), isRival) + std::ranges::count_if(world().overlay()->drops(), covers);
}

}  // namespace

BVScene& world() {
    if (!BVSceneMediator::instance) throw Failure("the restaurant has not been entered");
    return *BVScene::getInstance();
}

std::vector<VWObject*> worldObjects() {
    std::vector<VWObject*> objects;
    for (stage::Node* node : world().map()->orderLayer()->children()) {
        auto* object = dynamic_cast<VWObject*>(node);
        if (object && object->isShown()) objects.push_back(object);
    }
    return objects;
}

VWObject& findObject(const std::string& name, int place) {
    for (VWObject* object : worldObjects()) {
        // The count goes down only on a match, since && stops before it otherwise: with place 2
        // the first match leaves 1 and the second returns. A place below 1 finds nothing.
        if (isCalled(*object, name) && --place == 0) return *object;
    }
    throw Failure("the world has no such object");
}

Vec2 aimAtObject(VWObject& object) {
    const stage::Rect area = object.getHitArea();
    std::vector<Vec2> points;
    // The points lie at 1/8 to 7/8 of each side and never on the edge: a width of 80 is tried at
    // 10, 20 and so on up to 70. The fourth step is the middle.
    for (int column = 1; column <= kAimSteps; ++column) {
        for (int row = 1; row <= kAimSteps; ++row) {
            points.push_back(area.origin() + Vec2(area.width * column, area.height * row) / (kAimSteps + 1));
        }
    }
    // Pairs compare by rivals first, and distance only breaks a tie: no rival at distance 30 beats
    // one rival at the centre. If no point is free, the least crowded one is still returned.
    const auto cost = [&](Vec2 point) { return std::pair(rivalsAt(point, object), (point - area.centre()).length()); };
    return world().map()->toWorld(std::ranges::min(points, {}, cost));
}

}  // namespace playtest
