// Reaching the objects on the restaurant's map, and the fields that tell how the world stands.
#include <cmath>

#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/playtest/WorldView.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"

using stage::Vec2;

namespace playtest {
namespace {

using List = std::vector<std::string>;

// Solves the map's position for one point: a point shows on the screen at position + point *
// scale, so the position that puts it in the middle is centre - point * scale. With a centre of
// (400, 240), a scale of 0.5 and the point (1000, 300), that is (-100, 90). The point is in the
// map's own coordinates, and callers turn it into a screen point only after this call, since the
// move shifts where everything shows.
void bringIntoView(Vec2 point) {
    BVScene& scene = world();
    scene.focusAtTarget(nullptr);
    const Vec2 position = stage::visibleSize().centre() - point * scene.map()->scale();
    scene.verifyAndSetMapPosition(position.x, position.y);
}

// The class is the argument at `at`, and the number after it may be left out, which means the
// first such object. The aim is taken after the camera has moved; taken before, it would point at
// where the object used to show.
Vec2 reach(const Args& args, std::size_t at) {
    VWObject& object = findObject(args.text(at), args.size() > at + 1 ? args.integer(at + 1) : 1);
    bringIntoView(object.getHitArea().centre());
    return aimAtObject(object);
}

// Both numbers count objects of the one class. The camera goes to the point halfway between the
// two and moves only once, because a second move would spoil the aim at the first object.
void dragObject(Driver& driver, const Args& args) {
    VWObject& from = findObject(args.text(0), args.integer(1));
    VWObject& to = findObject(args.text(0), args.integer(2));
    bringIntoView((from.getHitArea().centre() + to.getHitArea().centre()) / 2);
    driver.drag(aimAtObject(from), aimAtObject(to));
}

void tapDrop(Driver& driver, const Args&) {
    const std::vector<UIDrop*> drops = world().overlay()->drops();
    if (drops.empty()) throw Failure("nothing has been dropped");
    // A point on the map, so it stays right while the camera moves; toWorld() then gives the place
    // to tap.
    const Vec2 point = drops.front()->boundingBox().centre();
    bringIntoView(point);
    driver.tap(world().map()->toWorld(point));
}

void tapSickness(Driver& driver, const Args&) {
    for (const auto& [id, customer] : world().customers()) {
        if (customer->customerVO->mood != CustomerMood::Sick) continue;
        const Vec2 point = customer->getSickArea().centre();
        bringIntoView(point);
        // Returning here taps one patient per command, and leaves the failure below for when no
        // customer is sick.
        return driver.tap(world().map()->toWorld(point));
    }
    throw Failure("nobody is waiting to be sent to a cart");
}

// For hold-object the seconds come first, so its class is looked for at argument 1 rather than 0.
const Commands kCommands{
    {"view-object CLASS [N]", [](Driver&, const Args& args) { reach(args, 0); }},
    {"tap-object CLASS [N]", [](Driver& driver, const Args& args) { driver.tap(reach(args, 0)); }},
    {"hold-object S CLASS [N]", [](Driver& driver, const Args& args) { driver.hold(reach(args, 1), args.number(0)); }},
    {"drag-object CLASS FROM TO", dragObject},
    {"tap-drop", tapDrop},
    {"tap-sickness", tapSickness},
};

// While there is no mediator, the field reads as an empty value and world() is not called, so a
// script may ask for it on any screen.
Field worldField(std::string name, std::function<FieldValue(BVScene&)> read, bool inState = false) {
    return {std::move(name),
            [read = std::move(read)](Driver&) { return BVSceneMediator::instance ? read(world()) : FieldValue(); },
            inState};
}

// Rounds to the nearest whole number and does not cut off: 74.6 becomes 75.
FieldValue whole(float number) {
    return std::int64_t{std::lround(number)};
}

// The reverse of the sum in bringIntoView(): with the position (-100, 90), ((400, 240) - (-100,
// 90)) / 0.5 gives (1000, 300) again.
Vec2 cameraPoint(BVScene& scene) {
    return (stage::visibleSize().centre() - scene.map()->position()) / scene.map()->scale();
}

// A class is listed once for each of its objects, so repeats tell how many there are.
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
    worldField(
        "zoom", [](BVScene& scene) { return whole(scene.map()->scale() * 100); }, true),
    worldField(
        "drops", [](BVScene& scene) -> FieldValue { return std::ssize(scene.overlay()->drops()); }, true),
    worldField(
        "mode", [](BVScene& scene) -> FieldValue { return scene.isInEditMode() ? "edit" : "play"; }, true),
    worldField("camera-x", [](BVScene& scene) { return whole(cameraPoint(scene).x); }),
    worldField("camera-y", [](BVScene& scene) { return whole(cameraPoint(scene).y); }),
    worldField("objects", objects),
    worldField("layout", layout),
};

}  // namespace
}  // namespace playtest
