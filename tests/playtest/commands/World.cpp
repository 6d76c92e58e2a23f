// Reaching the objects on the restaurant's map, and the fields that tell how the world stands.
#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"
#include "world/VWBuffNpc.h"
#include "world/VWCustomer.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"

using stage::Vec2;

namespace playtest {
namespace {

using List = std::vector<std::string>;

// A hit area is tried at this many places along each side.
constexpr int kAimSteps = 7;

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

bool isCalled(const VWObject& object, const std::string& name) {
    const auto* decoration = dynamic_cast<const VWDecoration*>(&object);
    const auto* staff = dynamic_cast<const VWBuffNpc*>(&object);
    return className(object) == name || (decoration && decoration->decorationVO->resId == name) ||
           (staff && staff->npcName == name);
}

VWObject& findObject(const std::string& name, int place) {
    for (VWObject* object : worldObjects()) {
        if (isCalled(*object, name) && --place == 0) return *object;
    }
    throw Failure("the world has no such object");
}

void bringIntoView(Vec2 point) {
    BVScene& scene = world();
    scene.focusAtTarget(nullptr);
    const Vec2 position = stage::visibleSize().centre() - point * scene.map()->scale();
    scene.verifyAndSetMapPosition(position.x, position.y);
}

// How many other things would answer a tap at that point of the map.
std::ptrdiff_t rivalsAt(Vec2 point, const VWObject& wanted) {
    const auto isRival = [&](VWObject* other) {
        auto* decoration = dynamic_cast<VWDecoration*>(other);
        const bool isScenery = decoration ? decoration->numMutations() < 2 : className(*other) == "VWPantry";
        return other != &wanted && !isScenery && other->hitTest(point);
    };
    const auto covers = [point](const UIDrop* drop) { return drop->hitTest(point); };
    return std::ranges::count_if(worldObjects(), isRival) + std::ranges::count_if(world().overlay()->drops(), covers);
}

// On the screen: the place in the object's hit area with the fewest rivals, and of those the nearest to its middle.
Vec2 aimAtObject(VWObject& object) {
    const stage::Rect area = object.getHitArea();
    std::vector<Vec2> points;
    for (int column = 1; column <= kAimSteps; ++column) {
        for (int row = 1; row <= kAimSteps; ++row) {
            points.push_back(area.origin() + Vec2(area.width * column, area.height * row) / (kAimSteps + 1));
        }
    }
    const auto cost = [&](Vec2 point) { return std::pair(rivalsAt(point, object), (point - area.centre()).length()); };
    return world().map()->toWorld(std::ranges::min(points, {}, cost));
}

Vec2 reach(const Args& args, std::size_t at) {
    VWObject& object = findObject(args.text(at), args.size() > at + 1 ? args.integer(at + 1) : 1);
    bringIntoView(object.getHitArea().centre());
    return aimAtObject(object);
}

void dragObject(Driver& driver, const Args& args) {
    VWObject& from = findObject(args.text(0), args.integer(1));
    VWObject& to = findObject(args.text(0), args.integer(2));
    bringIntoView((from.getHitArea().centre() + to.getHitArea().centre()) / 2);
    driver.drag(aimAtObject(from), aimAtObject(to));
}

void tapDrop(Driver& driver, const Args&) {
    const std::vector<UIDrop*> drops = world().overlay()->drops();
    if (drops.empty()) throw Failure("nothing has been dropped");
    const Vec2 point = drops.front()->boundingBox().centre();
    bringIntoView(point);
    driver.tap(world().map()->toWorld(point));
}

void tapSickness(Driver& driver, const Args&) {
    for (const auto& [id, customer] : world().customers()) {
        if (customer->customerVO->mood != CustomerMood::Sick) continue;
        const Vec2 point = customer->getSickArea().centre();
        bringIntoView(point);
        return driver.tap(world().map()->toWorld(point));
    }
    throw Failure("nobody is waiting to be sent to a cart");
}

const Commands kCommands{
    {"view-object CLASS [N]", [](Driver&, const Args& args) { reach(args, 0); }},
    {"tap-object CLASS [N]", [](Driver& driver, const Args& args) { driver.tap(reach(args, 0)); }},
    {"hold-object S CLASS [N]", [](Driver& driver, const Args& args) { driver.hold(reach(args, 1), args.number(0)); }},
    {"drag-object CLASS FROM TO", dragObject},
    {"tap-drop", tapDrop},
    {"tap-sickness", tapSickness},
};

Field worldField(std::string name, std::function<FieldValue(BVScene&)> read, bool inState = false) {
    return {std::move(name),
            [read = std::move(read)](Driver&) { return BVSceneMediator::instance ? read(world()) : FieldValue(); },
            inState};
}

FieldValue whole(float number) {
    return std::int64_t{std::lround(number)};
}

Vec2 cameraPoint(BVScene& scene) {
    return (stage::visibleSize().centre() - scene.map()->position()) / scene.map()->scale();
}

FieldValue objects(BVScene&) {
    List classes;
    for (const VWObject* object : worldObjects()) classes.push_back(className(*object));
    return classes;
}

FieldValue layout(BVScene&) {
    List places;
    for (const auto& [id, machine] : BVGameModel::getInstance()->machines) {
        places.push_back(stage::format("%d.%d=%d", machine->lineX, machine->slotY, machine->detailedId));
    }
    return places;
}

const Fields kFields{
    worldField("zoom", [](BVScene& scene) { return whole(scene.map()->scale() * 100); }, true),
    worldField("drops", [](BVScene& scene) -> FieldValue { return std::ssize(scene.overlay()->drops()); }, true),
    worldField("mode", [](BVScene& scene) -> FieldValue { return scene.isInEditMode() ? "edit" : "play"; }, true),
    worldField("camera-x", [](BVScene& scene) { return whole(cameraPoint(scene).x); }),
    worldField("camera-y", [](BVScene& scene) { return whole(cameraPoint(scene).y); }),
    worldField("objects", objects),
    worldField("layout", layout),
};

}  // namespace
}  // namespace playtest
