/*
 * Turns wishes such as opening an object's panel into drags, taps and waits on the driver. A point
 * on the map is first dragged into the clear middle of the screen, then asked for again and
 * tapped, because the game runs on during the strokes. Taps and presses end with a wait that gives
 * the game time to react, and after opening something the top panel's class is checked. What goes
 * wrong is thrown as Failure and left to the caller; nothing is tried again here.
 */
#include "tests/playtest/player/Hands.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/playtest/WorldView.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/VWObject.h"

using stage::Vec2;

namespace playtest {
namespace {

constexpr double kSecondsToReadAPage = 4;
constexpr double kSecondsToReact = 1;

// From the middle of the screen: how far a stroke reaches each way, and how far the HUD leaves the map clear.
constexpr Vec2 kClearReach{280, 140};
constexpr int kMostStrokes = 20;

Vec2 middle() {
    return stage::visibleSize().centre();
}

// Cuts each axis by itself: (400, -50) becomes (280, -50). An offset that comes back unchanged was
// within reach already.
Vec2 withinReach(Vec2 offset) {
    return {std::clamp(offset.x, -kClearReach.x, kClearReach.x), std::clamp(offset.y, -kClearReach.y, kClearReach.y)};
}

VWObject& require(const Hands::Target& target) {
    VWObject* object = target();
    if (!object) throw Failure("it has gone from the map");
    return *object;
}

}  // namespace

bool Hands::clearTheView() {
    const UIMain* hud = UIMain::getInstance();
    if (hud->isDialogShowing()) {
        // The tap or press that follows waits the remaining second, which makes 4 seconds a page.
        driver_.wait(kSecondsToReadAPage - kSecondsToReact);
        sees("好的按钮") ? press("好的按钮") : tap(middle());
    } else if (hud->hasPanelInStack()) {
        driver_.wait(kSecondsToReact);
        // With nothing left to close, the key would ask to leave the game.
        if (hud->hasPanelInStack()) driver_.back();
        driver_.wait(kSecondsToReact);
    } else {
        return false;
    }
    return true;
}

// At the map's edge the point stays short of the middle, and is tapped where it is.
void Hands::panTo(const std::function<Vec2()>& point) {
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        // Asked before every stroke, since a panel may open in between and would catch the drag.
        if (!UIMain::getInstance()->canMainUITrigger()) throw Failure("something covers the map");
        const Vec2 offset = world().map()->toWorld(point()) - middle();
        if (withinReach(offset) == offset) return;
        // The stroke runs from middle + half to middle - half, twice `half` in length. An offset
        // of 400 is covered by one stroke; one of 1,000 is cut to 560, which leaves 440 for the
        // next.
        const Vec2 half = withinReach(offset / 2);
        driver_.drag(middle() + half, middle() - half);
    }
}

void Hands::open(const Target& target, const std::string& panelClass) {
    panTo([&] { return require(target).getHitArea().centre(); });
    // The target is asked again, as it may have moved or gone during the strokes.
    tap(aimAtObject(require(target)));
    requirePanel(panelClass);
}

void Hands::tapOnMap(const std::function<Vec2()>& point) {
    panTo(point);
    tap(world().map()->toWorld(point()));
}

void Hands::tap(Vec2 point) {
    // Needed because panTo() can stop at the map's edge with the point still outside the screen.
    if (!stage::Rect({}, stage::visibleSize()).contains(point)) throw Failure("it is off the screen");
    driver_.tap(point);
    driver_.wait(kSecondsToReact);
}

void Hands::press(const std::string& key) {
    driver_.run("tap-text " + key);
    driver_.wait(kSecondsToReact);
}

void Hands::scrollTo(const stage::Node& node) {
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        if (isInSight(node)) return;
        // A quarter to each side makes a stroke of half the distance: for a node 400 away, 200.
        // The strokes shorten as the node comes nearer.
        const Vec2 half = withinReach({(aimAt(node).x - middle().x) / 4, 0});
        driver_.drag(middle() + half, middle() - half);
        Vec2 last;
        // Compares the node's place with that of the check before, so the wait ends when the row
        // has stopped rolling. Aiming earlier would miss.
        driver_.waitUntil([&] { return std::exchange(last, aimAt(node)) == aimAt(node); }, kSecondsToReadAPage);
    }
    throw Failure("the row does not scroll that far");
}

void Hands::requirePanel(const std::string& panelClass) const {
    const stage::Node* top = UIMain::getInstance()->panelStack()->top();
    const std::string found = top ? className(*top) : "nothing";
    if (found != panelClass) throw Failure(found + " has opened instead of " + panelClass);
}

bool Hands::sees(const std::string& key) {
    const std::string text = textOrKey(key);
    // The text must match whole and be in sight; a label scrolled out of view does not count.
    return std::ranges::any_of(shown<stage::Label>(),
                               [&](const stage::Label* label) { return label->text() == text && isInSight(*label); });
}

}  // namespace playtest
