/*
 * Swaps the HUD's usual bars for the controls of the machine-swapping mode and back again. The
 * controls are not kept in members: each carries a tag, and later calls find, hide or remove it by
 * that tag. Their buttons only pass the decision on to the scene, which does the actual work.
 */
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"

using namespace stage;

namespace {

// The values run on from 10012 to 10015. A new control needs a tag here and a place in the removal
// list of showEditModeUI, or it outlives the mode.
enum Tag { kConfirmTag = 10012, kExitTag, kHintTag, kStripTag };

constexpr Size kButtonSize{307, 81};
constexpr float kButtonsY = 50;
constexpr Color kHintOutline{70, 51, 140};

}  // namespace

void UIMain::showEditModeUI(bool on) {
    // Without this check a repeated call would add a second set of controls under the same tags.
    if (on == editMode_) return;
    editMode_ = on;
    setSideBarsVisible(!on);
    if (on) {
        addEditControls();
    } else {
        for (const Tag tag : {kConfirmTag, kExitTag, kHintTag, kStripTag}) removeChildByTag(tag);
    }
}

void UIMain::addEditControls() {
    const Size screen = visibleSize();
    const float middle = screen.width / 2;

    BVButton* confirm = ui::addButton(
        this,
        {.type = BTN_YELLOW_CASH, .centre = {middle + 180, kButtonsY}, .size = kButtonSize, .caption = "确认替换按钮"},
        [] { BVScene::getInstance()->confirmEditMode(); });
    // Stands at zero until setMachineExchangingPrice supplies a figure.
    confirm->setVal(0);
    confirm->setTag(kConfirmTag);

    BVButton* exit = ui::addButton(
        this,
        {.type = BTN_RED, .centre = {middle - 180, kButtonsY}, .size = kButtonSize, .caption = "退出编辑模式按钮"},
        [] { BVScene::getInstance()->exitEditMode(); });
    exit->setTag(kExitTag);

    Label* hint = ui::addLabel(this, {.key = "编辑模式操作提示",
                                      .size = 24,
                                      .box = {middle, screen.height - 30, screen.width - 300, 60},
                                      .anchor = anchor::kTop,
                                      .bold = true});
    BVLabel::setOutline(hint, kHintOutline, 1.5f);
    hint->setTag(kHintTag);

    // A tap that just misses a button must not pick up the machine behind it.
    Node* strip = ui::addFrame(this, {.frame = "empty",
                                      .box = {middle, kButtonsY, 700, kButtonSize.height},
                                      .anchor = anchor::kCentre,
                                      .z = exit->zOrder() - 1});
    strip->setTag(kStripTag);
    listenToTouch(strip, {.began = [strip](Touch& touch) { return strip->worldBox().contains(touch.position); },
                          .swallows = true});
}

void UIMain::setEditButtonsVisiable(bool visible) {
    // The hint is left out on purpose of this list and stays visible. Outside the mode the lookup
    // finds nothing and the call does nothing.
    for (const Tag tag : {kConfirmTag, kExitTag, kStripTag}) {
        if (Node* control = childByTag(tag)) control->setVisible(visible);
    }
}

void UIMain::setMachineExchangingPrice(std::int64_t price) {
    // Without the button, the cast of a null pointer gives null again and the price is dropped.
    if (auto* confirm = dynamic_cast<BVButton*>(childByTag(kConfirmTag))) confirm->setVal(static_cast<int>(price));
}
