/*
 * Offers a line's next machine slot at a price that follows the customer number. init builds the
 * views, and setSlotVO then binds the line, decides whether the button works and sets the tutorial
 * marks. A tap emits the line itself and closes the panel; the unlocking is left to the listeners.
 */
#include "panels/restaurant/UIMachineSlotPanel.h"

#include "BVResUtil.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "ui/UIHints.h"

using namespace stage;

namespace {

// So that a beginner cannot spend on empty slots what the first machines cost.
constexpr int kSlotsAlwaysOnSale = 2;
// Counts the machines of the whole restaurant, not those of the line.
constexpr std::size_t kMachinesForMoreSlots = 2;

}  // namespace

bool UIMachineSlotPanel::init() {
    UIPanelBase::init(365, 554);
    setTitle("未解锁槽UI");
    addFrame({.box = {-159, -81, 321, 447}});
    addSprite({.frame = BVResUtil::getMachineLockedSlot(), .at = {0, -310}, .anchor = anchor::kBottom, .scale = 2})
        ->run(act::forever(act::sequence({act::animate(BVResUtil::getSlotFinishAnim()), act::delay(1)})));
    addLabel({.key = "未解锁的槽介绍", .box = {-149, -353, 302, 80}});
    unlockButton_ = addButton({.type = BTN_YELLOW_CASH, .centre = {2, -482}, .size = {313, 85}, .caption = "解锁按钮"},
                              [this] { onUnlockClick(); });
    return true;
}

void UIMachineSlotPanel::setSlotVO(BVLineVO* line) {
    line_ = line;
    refreshPrice();
    addCustomeListener(N_MODEL_CUSTOMER_NUM_CHANGED, this, &UIMachineSlotPanel::refreshPrice);
    // With 0 or 1 slots the line can always buy another. From 2 slots on the player needs at least
    // 2 machines: 2 slots and 1 machine leave the button disabled. This is decided once here,
    // while the price is refreshed later.
    unlockButton_->setEnabled(line->numSlots < kSlotsAlwaysOnSale ||
                              BVGameModel::getInstance()->machines.size() >= kMachinesForMoreSlots);
    setTutorialMarks(unlockButton_, BVNewbeGuide::getInstance()->shouldGuide("slot"));
}

void UIMachineSlotPanel::refreshPrice() {
    // The price depends on how many slots the line has already, so it is asked for with numSlots
    // as it stands now.
    unlockButton_->setVal(BVGameModel::getInstance()->buffedSlotUnlockPrice(line_->lineX, line_->numSlots));
}

void UIMachineSlotPanel::onUnlockClick() {
    emit(N_UI_SETUP_SLOT_COMMIT, line_);
    setTutorialMarks(unlockButton_, false);
    closeMe();
}
