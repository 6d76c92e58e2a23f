/*
 * Lays the warehouse's stacks over a fixed grid and keeps the grid in step with the model. setVO
 * locks the slots beyond the capacity, fills or empties each one, then greys the disabled stacks
 * and shows the tutorial hint; a change event runs it again. Touches go through onSauceClick,
 * which describes a sauce while it is pressed and on release passes the stack's id to the
 * callback, if there is one, and closes the panel.
 */
#include "panels/restaurant/UIWareHousePanel.h"

#include <algorithm>
#include <utility>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UISauceDescriptionDialog.h"
#include "panels/restaurant/UIUnlockPanel.h"
#include "ui/UIHints.h"
#include "ui/UIMain.h"
#include "ui/UIStack.h"

using namespace stage;
using TouchPhase = Widget::TouchPhase;

namespace {

constexpr int kColumns = 5;
constexpr float kSlotSide = 80;
constexpr Color kDisabledTint{75, 75, 75};

}  // namespace

bool UIWareHousePanel::init() {
    UIPanelBase::init(500, 450);
    setTitle("仓库");
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& slot = slots_[i];
        // The remainder gives the column and the whole quotient the row: slot 7 is in column 2 of
        // row 1, at x = 2 * 94 - 230.5 = -42.5 and y = -85 - 87 = -172.
        slot.box = ui::hang(this, make_auto<UIStack>(), {i % kColumns * 94 - 230.5, -85 - i / kColumns * 87});
        slot.box->setLocked(true);
        slot.box->setSize({kSlotSide, kSlotSide});
        // The slot is captured by reference, so the callback finds whichever sauce is there at the
        // time of the tap. In an empty slot that is null, which onSauceClick ignores.
        slot.box->setCallBacks([this, &slot] { onSauceClick(slot.sauce, TouchPhase::ended); },
                               [this] { offerOneMoreSlot(); });
    }
    addCustomeListener(N_MODEL_WAREHOUSE_DATA_CHANGED, this, &UIWareHousePanel::onWareHouseDataChanged);
    return true;
}

void UIWareHousePanel::onRemoveFromStack() {
    hideSauceDescDialog();
    listeners_.clear();
}

// ---- The slots ----

void UIWareHousePanel::onWareHouseDataChanged() {
    setVO(&BVGameModel::getInstance()->wareHouse);
}

void UIWareHousePanel::setVO(BVWareHouseVO* wareHouse) {
    wareHouse_ = wareHouse;
    for (int i = 0; i < kSlotCount; ++i) {
        const bool unlocked = i < wareHouse->capacity;
        slots_[i].box->setLocked(!unlocked);
        // Stacks beyond the capacity are not shown: with a capacity of 8 and 10 stacks, slots 0 to
        // 7 are filled and the rest stay locked and empty.
        if (unlocked && i < std::ssize(wareHouse->stacks)) {
            showStack(slots_[i], wareHouse->stacks[i]);
        } else {
            emptySlot(slots_[i]);
        }
    }
    // This comes after the filling, because a button made there does not have the tint yet.
    greyDisabledSauces();
    showTutorialHint();
}

// A stack that stays in its slot keeps its button, so that a finger on it is not lost when only the count changes.
void UIWareHousePanel::showStack(Slot& slot, const SauceStackVO& stack) {
    const std::string frame = stack.foodResID + "_x2";
    if (!slot.sauce || slot.sauce->tag() != stack.uniqueID || slot.sauce->picture()->frameName() != frame) {
        emptySlot(slot);
        Button* sauce = slot.sauce = Button::fromFrames(frame);
        sauce->setPosition({kSlotSide / 2, -kSlotSide / 2});
        sauce->setScale(0.9f);
        sauce->setOnTouch([this, sauce](TouchPhase phase) { onSauceClick(sauce, phase); });
        slot.box->addChild(sauce, 0, stack.uniqueID);
        slot.count = ui::addLabel(slot.box, {.type = BVLabel::NUMBER_FONT,
                                             .box = {kSlotSide - 4, 4 - kSlotSide, 40, 20},
                                             .align = HAlign::right,
                                             .anchor = anchor::kBottomRight});
    }
    // The label is made and dropped together with the button, so there is one here on either path.
    slot.count->setText(std::to_string(stack.count));
}

void UIWareHousePanel::emptySlot(Slot& slot) {
    // A button that goes never hears the finger lift.
    if (slot.sauce && slot.sauce->tag() == describedId_) hideSauceDescDialog();
    // The exchange nulls the field as the node is taken out, so the slot keeps no pointer to a
    // removed button.
    slot.box->removeChild(std::exchange(slot.sauce, nullptr));
    slot.box->removeChild(std::exchange(slot.count, nullptr));
}

void UIWareHousePanel::setDisableList(std::vector<int> uniqueIds) {
    // The list is kept, so it may be set before the first setVO as well as after: slots without a
    // sauce are skipped now and tinted once they are filled.
    disabledIds_ = std::move(uniqueIds);
    greyDisabledSauces();
}

bool UIWareHousePanel::checkIfIdInTheList(int uniqueId) const {
    return std::ranges::count(disabledIds_, uniqueId) > 0;
}

void UIWareHousePanel::greyDisabledSauces() {
    for (const Slot& slot : slots_) {
        if (!slot.sauce) continue;
        slot.sauce->picture()->setColor(checkIfIdInTheList(slot.sauce->tag()) ? kDisabledTint : color::kWhite);
    }
}

void UIWareHousePanel::showTutorialHint() {
    const BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    const Slot& first = slots_.front();
    if (!first.sauce || !guide->shouldGuide("sauce4") || !guide->isGuided("sauce3")) return;
    // From now on the next touch that reaches onSauceClick marks the step as done.
    hintShown_ = true;
    // The hand reaches over the neighbouring slots.
    first.box->setZOrder(1);
    UIHandHelper::castTo(first.sauce);
    UIIconBubbleHelper::castTo(first.box)->setPosition(first.box->position() + Vec2(kSlotSide, 0));
}

void UIWareHousePanel::offerOneMoreSlot() {
    BVGameModel* model = BVGameModel::getInstance();
    UIMain::getInstance()->showPanelOnStack(
        UIUnlockPanel::forOneMorePlace(model->getUnlockStackCostInWareHouse(), tr("仓库槽位解锁描述"),
                                       [model] { model->unlockOneMoreStackInWareHouse(); }));
}

// ---- Describing and choosing ----

void UIWareHousePanel::onSauceClick(Button* sauce, TouchPhase phase) {
    // Any touch counts here, even on an empty slot or a greyed sauce, because the checks come
    // after it. The exchange clears the flag, so the step is marked once for each time the hint is
    // shown.
    if (std::exchange(hintShown_, false)) BVNewbeGuide::getInstance()->setGuided("sauce4");
    // Moves are ignored, so the description stays while the finger slides. A phase other than
    // began and moved is treated as the release.
    if (!sauce || isRemoving || checkIfIdInTheList(sauce->tag()) || phase == TouchPhase::moved) return;
    if (phase == TouchPhase::began) return showSuaceDescDialog(sauce);

    hideSauceDescDialog();
    if (!onChoice_) return;
    // The callback runs while the panel is still open; the closing follows it.
    onChoice_(sauce->tag());
    closeMe();
}

void UIWareHousePanel::showSuaceDescDialog(Button* sauce) {
    const SauceStackVO* stack = wareHouse_->stackById(sauce->tag());
    if (!stack) return;
    hideSauceDescDialog();
    // emptySlot compares this id with the button it is about to drop, to know whether the
    // description has to go too.
    describedId_ = stack->uniqueID;
    tooltip_ = UISauceDescriptionDialog::showAt(sauce, stack->foodResID);
}

void UIWareHousePanel::hideSauceDescDialog() {
    if (tooltip_) tooltip_->removeFromParent();
    tooltip_ = nullptr;
}
