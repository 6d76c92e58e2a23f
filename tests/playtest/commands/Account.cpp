// The panels that no screen opens (the login panel: not in the running game), their text boxes, and what happens to
// an account outside the game.
#include <fstream>

#include "core/Lifetime.h"
#include "core/events/AccountEvents.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/widgets/EditBox.h"
#include "model/SaveFiles.h"
#include "panels/shop/UILoginPanel.h"
#include "panels/shop/UITestPanel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UICover.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// Without a cover on show, the panel goes onto the main UI's stack as an in-game login. Otherwise
// the cover is told by an event to show it, and the indicator is looked for among the cover's own
// children.
void openLogin(Driver&, const Args&) {
    auto* panel = make_auto<UILoginPanel>();
    if (shown<UICover>().empty()) {
        panel->setInGameLogin(true);
        panel->setIndicator(UIMain::getInstance()->indicator());
        return UIMain::getInstance()->showPanelOnStack(panel);
    }
    for (stage::Node* child : shown<UICover>().front()->children()) {
        if (auto* indicator = dynamic_cast<UIIndicator*>(child)) panel->setIndicator(indicator);
    }
    emit(N_UICOVER_SHOW_PANEL, panel);
}

void fillBox(Driver& driver, const Args& args) {
    std::vector<stage::EditBox*> boxes = shown<stage::EditBox>();
    // Keeps the boxes that are direct children of the top panel, in the stack that is drawn last.
    // A box nested deeper does not count towards N.
    std::erase_if(boxes, [](stage::EditBox* box) { return box->parent() != shown<UIPanelStack>().back()->top(); });
    // A negative number wraps to a huge unsigned one, so the range check below refuses it along
    // with 0.
    const std::size_t place = args.integer(0);
    if (place < 1 || place > boxes.size()) throw Failure("the top panel has no such box");
    stage::EditBox* box = boxes[place - 1];
    // The box is focused by a tap, as a player would do it, so one that does not react to touch
    // fails the check below instead of being filled.
    driver.tap(aimAt(*box));
    if (stage::EditBox::focused() != box) throw Failure("the box has not taken the keyboard");
    // Backspace deletes what is before the cursor, so the cursor goes to the end first to clear
    // the old text.
    box->press(stage::EditBox::EditKey::end);
    while (!box->text().empty()) box->press(stage::EditBox::EditKey::backspace);
    box->insert(args.rest(1));
}

void openLetter(Driver& driver, const Args&) {
    std::error_code error;
    // With an error code a missing outbox gives an empty range, which leads to the Failure below
    // instead of a filesystem exception.
    for (const auto& file : fs::directory_iterator(driver.options().profile / "server" / "outbox", error)) {
        std::ifstream letter(file.path());
        for (std::string word; letter >> word;) {
            // The link must stand between blanks to be found. Only the first one met is opened,
            // and the order in which a directory lists its letters is unspecified.
            if (!word.starts_with("http://")) continue;
            stage::http::send({.url = word}, [](const stage::http::Response&) {});
            return stage::http::waitUntilIdle();
        }
    }
    throw Failure("the outbox holds no letter with a link");
}

void deleteSaves(Driver&, const Args&) {
    // The paths are gathered first, since it is unspecified whether a directory iterator notices
    // files removed during the walk.
    std::vector<fs::path> saves;
    for (const auto& file : fs::recursive_directory_iterator(stage::files::writablePath())) {
        if (file.path().filename() == save::kDatabaseName) saves.push_back(file.path());
    }
    if (saves.empty()) throw Failure("the profile holds no save");
    for (const fs::path& file : saves) fs::remove(file);
}

const Commands kCommands{
    {"open-login", openLogin},
    {"open-developer-panel",
     [](Driver&, const Args&) { UIMain::getInstance()->showPanelOnStack(make_auto<UITestPanel>()); }},
    {"fill N TEXT...", fillBox},
    {"open-letter", openLetter},
    {"delete-saves", deleteSaves},
};

}  // namespace
}  // namespace playtest
