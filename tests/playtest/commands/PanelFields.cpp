// The open panels of whichever screen is running.
#include "boardgame/UIMPGPanelBase.h"
#include "tests/playtest/Screen.h"
#include "tests/playtest/Tables.h"
#include "ui/UIPanelStack.h"

namespace playtest {
namespace {

// Lists the class names of open panels, first those in the panel stacks and then the board game's
// own, which are found as nodes on screen. A board game panel that is already leaving is not
// counted.
FieldValue openPanels(Driver&) {
    std::vector<std::string> names;
    for (const UIPanelStack* stack : shown<UIPanelStack>()) {
        for (const auto& panel : stack->panels()) names.push_back(className(*panel));
    }
    for (const UIMPGPanelBase* panel : shown<UIMPGPanelBase>()) {
        if (!panel->isLeaving()) names.push_back(className(*panel));
    }
    return names;
}

const Fields kFields{{"panels", openPanels}};

}  // namespace
}  // namespace playtest
