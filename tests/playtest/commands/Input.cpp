// What a player does with finger and keyboard.
#include <ranges>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"

namespace playtest {
namespace {

// Passes touches and typing to the driver. Lines with coordinates go there directly, while those
// that name a text or a frame search the nodes on screen and tap where aimAt points. Typing needs
// a field that already has the keyboard, so a line that focuses one has to come first.
stage::Vec2 point(const Args& args, std::size_t index) {
    return {args.number(index), args.number(index + 1)};
}

// Counts the matching nodes in sight from the topmost, which is number 1.
template <class T, class Matches>
void tapTopmost(Driver& driver, int place, Matches matches) {
    driver.launch();
    const std::vector<T*> nodes = shown<T>();
    // Walks the list from its end, where the topmost nodes stand.
    for (T* node : nodes | std::views::reverse) {
        // The count goes down only for a node that matches and is in sight, so place 2 passes over
        // one such node and taps the next. A place below 1 is not reached, and the search ends in
        // the failure.
        if (matches(*node) && isInSight(*node) && --place == 0) return driver.tap(aimAt(*node));
    }
    throw Failure("nothing of the kind is in sight");
}

void tapText(Driver& driver, const std::string& key, int place) {
    tapTopmost<stage::Label>(driver, place, [&key](const stage::Label& label) {
        // The key may be the very words on the label or the name of a text that textOrKey looks
        // up, so a script works with either.
        return label.text() == key || label.text() == textOrKey(key);
    });
}

void tapFrame(Driver& driver, const Args& args) {
    const std::string& name = args.text(0);
    tapTopmost<stage::Sprite>(driver, args.size() > 1 ? args.integer(1) : 1, [&name](const stage::Sprite& sprite) {
        // A picture may be shown under its own name or with _cn added, so ok also finds ok_cn.
        return sprite.frameName() == name || sprite.frameName() == name + "_cn";
    });
}

void type(Driver& driver, const Args& args) {
    stage::EditBox* box = stage::EditBox::focused();
    if (!box) throw Failure("no text field has the keyboard");
    box->insert(args.rest(0));
    driver.step();
}

const Commands kCommands{
    {"tap X Y", [](Driver& driver, const Args& args) { driver.tap(point(args, 0)); }},
    {"hold X Y S", [](Driver& driver, const Args& args) { driver.hold(point(args, 0), args.number(2)); }},
    {"drag X1 Y1 X2 Y2", [](Driver& driver, const Args& args) { driver.drag(point(args, 0), point(args, 2)); }},
    {"zoom F", [](Driver& driver, const Args& args) { driver.zoom(static_cast<float>(args.number(0))); }},
    {"back", [](Driver& driver, const Args&) { driver.back(); }},
    {"type TEXT...", type},
    {"tap-text KEY...", [](Driver& driver, const Args& args) { tapText(driver, args.rest(0), 1); }},
    {"tap-nth-text N KEY...", [](Driver& driver, const Args& args) { tapText(driver, args.rest(1), args.integer(0)); }},
    {"tap-frame NAME [N]", tapFrame},
};

}  // namespace
}  // namespace playtest
