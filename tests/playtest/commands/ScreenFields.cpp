// The fields that can be read off the screen and the engine, without knowing the game's classes.
#include <map>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"

namespace playtest {
namespace {

using List = std::vector<std::string>;

// Describes the screen by walking the nodes that are shown and reading their class names, texts
// and frame names, and asks the engine for the time, the music, bad assets and the log. The
// scene's name comes from this table by class. Lists of frames and nodes go through a set, so they
// are sorted and free of repeats, while texts keep their repeats and their order.
const std::map<std::string, std::string> kScenesByClass{
    {"UILoading", "loading"},    {"UICover", "cover"},        {"BVScene", "restaurant"},
    {"BVMPGLoading", "loading"}, {"BVMonopolyGame", "board"},
};

FieldValue scene(Driver& driver) {
    // Asked first, so that a game that has closed itself is reported as ended without looking at
    // the director.
    if (driver.hasEnded()) return "ended";
    const stage::Scene* running = stage::director().runningScene();
    if (!running) return {};
    // A screen is the scene itself, or a layer in a plain one.
    List classes{className(*running)};
    for (const auto& child : running->children()) classes.push_back(className(*child));
    // The scene's own class is tried before those of its direct children. Layers deeper down are
    // not looked at.
    for (const std::string& name : classes) {
        if (kScenesByClass.contains(name)) return kScenesByClass.at(name);
    }
    // A screen that the table does not know goes by the class name of its scene, so a script can
    // still wait for it.
    return classes.front();
}

FieldValue texts(Driver&) {
    List found;
    for (const stage::Label* label : shown<stage::Label>()) {
        // A label may be shown and yet lie outside the view, so both the text and the sight are
        // tested.
        if (!label->text().empty() && isInSight(*label)) found.push_back(label->text());
    }
    return found;
}

FieldValue frames(Driver&) {
    std::set<std::string> found;
    for (const stage::Sprite* sprite : shown<stage::Sprite>()) {
        if (!sprite->frameName().empty() && isInSight(*sprite)) found.insert(sprite->frameName());
    }
    return List(found.begin(), found.end());
}

FieldValue nodes(Driver&) {
    std::set<std::string> found;
    for (const stage::Node* node : shownNodes()) found.insert(className(*node));
    return List(found.begin(), found.end());
}

FieldValue music(Driver&) {
    return stage::audio::isMusicPlaying() ? stage::audio::currentMusic() : "";
}

FieldValue logLines(Driver& driver) {
    // An empty list would look like a clean log, so asking for it here is a failure.
    if (driver.options().verbose) throw Failure("the log is not kept under --verbose");
    return driver.logLines();
}

const Fields kFields{
    {"scene", scene},
    {"texts", texts},
    {"missing", [](Driver&) -> FieldValue { return stage::badAssets(); }},
    {"time", [](Driver&) -> FieldValue { return stage::unixTime(); }},
    {.name = "frames", .read = frames, .inState = false},
    {.name = "nodes", .read = nodes, .inState = false},
    {.name = "music", .read = music, .inState = false},
    {.name = "log", .read = logLines, .inState = false},
};

}  // namespace
}  // namespace playtest
