/*
 * Sets a finished machine and its next level side by side and runs the actions on it: upgrade,
 * sale and sauce speed-up. init draws the frames, then setMachineVO fills the left column from
 * machine_ and the right one from next_. With next_ null the right column repeats the current
 * machine's picture over empty products and a disabled button. An upgrade goes out as an event,
 * whereas a sale or a speed-up first asks the player and then calls the model.
 */
#include "panels/restaurant/UIMachineInfoPanel.h"

#include "core/DurationText.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/widgets/Button.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/MachineViews.h"
#include "panels/restaurant/UISauceDescriptionDialog.h"
#include "ui/UIHints.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

// The middles of the two columns, and the heights of their rows.
constexpr float kCurrentX = -199;
constexpr float kNextX = 198;
constexpr float kMachineY = -209;
constexpr float kProductsY = -327;
constexpr float kNoteY = -400;
constexpr float kButtonY = -486;

constexpr float kMachineScale = 0.9f;
constexpr Size kNoteSize{323, 73};
constexpr Size kButtonSize{326, 81};
constexpr int kSecondsPerHour = 3600;

}  // namespace

bool UIMachineInfoPanel::init() {
    UIPanelBase::init(767, 554);
    setTitle("机器信息UI");
    for (const float x : {kCurrentX, kNextX}) {
        addFrame({.box = {x, -85, 338, 446}, .anchor = anchor::kTop});
        addSprite({.frame = "shadow_machines", .at = {x, -246}});
    }
    ui::addNextLevelArrow(this);
    return true;
}

// Both pointers are set before the columns are built, because the methods below read them. Each
// call adds new children and a new listener and removes nothing, so a second call would stack a
// second set on the first.
void UIMachineInfoPanel::setMachineVO(BVFoodMachineVO* machine, const BVDetailedFoodMachineVO* next) {
    machine_ = machine;
    next_ = next;
    addCurrentLevel();
    addNextLevel();
}

void UIMachineInfoPanel::addCurrentLevel() {
    const auto* model = BVGameModel::getInstance();
    ui::addMachine(this, *machine_->detailed, {.at = {kCurrentX, kMachineY}, .scale = kMachineScale});
    addName(kCurrentX, model->getFoodMachineName(machine_->detailedId));
    addProducts(kCurrentX, machine_->detailed);

    // The speed-up button and the note about selling share one strip, so a machine that makes no
    // sauce never gets a speedUpButton_ and the pointer stays null.
    if (machine_->isSauceMachine()) {
        addSpeedUpButton();
    } else {
        addFrame({.frame = "mainframe_2", .box = {{kCurrentX, kNoteY}, kNoteSize}, .anchor = anchor::kCentre});
        addLabel({.key = "我们可以拆除不再需要的机器",
                  .size = 26,
                  .box = {kCurrentX, kNoteY, 303, 67},
                  .anchor = anchor::kCentre});
    }
    BVButton* sell = addButton(
        {.type = BTN_RED_CASH, .centre = {kCurrentX, kButtonY}, .size = kButtonSize, .caption = "机器销售按钮"},
        [this] { onResellClick(); });
    // The value label gets formatted text instead of a number through setVal, for the sake of the
    // plus sign: a resell price of 500 reads +500.
    sell->getValLabel()->setText(stage::format("+%d", model->getMachineResellPrice(machine_)));
}

void UIMachineInfoPanel::addNextLevel() {
    const ui::SpriteLayout picture{.at = {kNextX, kMachineY}, .scale = kMachineScale};
    if (next_) {
        ui::addWorkingMachine(this, *next_, picture);
    } else {
        ui::addMachine(this, *machine_->detailed, picture);
    }
    addName(kNextX, next_ ? BVGameModel::getInstance()->getFoodMachineName(next_->id) : tr("已经升到顶级"));
    addProducts(kNextX, next_);

    addFrame({.frame = "mainframe_2", .box = {{kNextX, kNoteY}, kNoteSize}, .anchor = anchor::kCentre});
    addLabel({.key = "建造耗时", .size = 26, .box = {48, -364, 150, 72}, .align = HAlign::left});
    addLabel({.text = next_ ? hoursText(next_->buildDuration) : "--:--",
              .size = 30,
              .box = {218, -364, 130, 72},
              .align = HAlign::right,
              .color = palette::kWarning});

    upgradeButton_ =
        addButton({.type = BTN_YELLOW_CASH, .centre = {kNextX, kButtonY}, .size = kButtonSize, .caption = "升级按钮"},
                  [this] { onUpgradeClick(); });
    // At the top level the button stays in place but is disabled, and refreshUpgradePrice gives it
    // the value 0.
    upgradeButton_->setEnabled(next_ != nullptr);
    // This and the listener write to upgradeButton_, so they have to follow its creation.
    refreshUpgradePrice();
    addCustomeListener(N_MODEL_CUSTOMER_NUM_CHANGED, this, &UIMachineInfoPanel::refreshUpgradePrice);
    // A machine at its top level gets no marks even while the tutorial talks about upgrading,
    // since its button is disabled.
    setTutorialMarks(upgradeButton_,
                     next_ && BVNewbeGuide::getInstance()->talkState == BVNewbeGuide::kUpgradingMachine);
}

void UIMachineInfoPanel::addName(float x, const std::string& name) {
    addLabel({.text = name, .box = {x, -94, 302, 32}, .anchor = anchor::kTop});
}

void UIMachineInfoPanel::addProducts(float x, const BVDetailedFoodMachineVO* level) {
    const Vec2 first{x - 130, kProductsY};
    // The choice goes by machine_ and not by level, because level is null in the right column of a
    // top level machine, which still needs the frames of its own sort.
    if (!machine_->isSauceMachine()) return ui::addFoodRow(this, level ? level->id : 0, {.first = first});

    // The food frame's real height also sets that of the wide frame beside it and, less 15, that
    // of the sauce picture, so all three stay matched if the frame changes.
    const float frameHeight = ui::addFoodFrame(this, first)->size().height;
    addFrame({.box = {x + 32, kProductsY, 256.5f, frameHeight}, .anchor = anchor::kCentre});
    const auto* sauce = level ? BVGameModel::getInstance()->tables.sauceMachineKind(level->id) : nullptr;
    // The frames are already in place here, so they stay empty both without a level and when the
    // tables have no entry for its id.
    if (!sauce) return;
    addSauceButton(first, frameHeight - 15, sauce->foodResId);
    // Turns items per hour into whole seconds per item: a rate of 120 gives 30, a rate of 7 gives
    // 514 with the rest dropped, and a rate of 900 is padded to 04. The max keeps a rate of 0 from
    // dividing by zero; it reads 3600.
    addLabel({.text = stage::format("%02d", kSecondsPerHour / std::max(sauce->productionRate, 1)),
              .size = 30,
              .box = {x + 10, kProductsY, 90, 50},
              .align = HAlign::right,
              .anchor = anchor::kRight});
    addLabel({.key = "每件",
              .size = 16,
              .box = {x + 16, kProductsY - 5, 130, 40},
              .align = HAlign::left,
              .anchor = anchor::kLeft});
}

void UIMachineInfoPanel::addSauceButton(Vec2 centre, float height, const std::string& sauceId) {
    Button* button = Button::fromFrames(sauceId + "_x2");
    button->setPosition(centre);
    // Scales the picture to the wanted height, so one that is 170 high gets a scale of 0.5 for a
    // height of 85. A picture without height keeps its scale, as the division would be by zero.
    if (button->size().height > 0) button->setScale(height / button->size().height);
    // The tooltip lasts as long as the touch: it opens on began, stays through moved and goes on
    // any other phase. Hiding comes before showing, so a second began does not leave an older
    // tooltip behind.
    button->setOnTouch([this, button, sauceId](Widget::TouchPhase phase) {
        if (phase == Widget::TouchPhase::moved) return;
        hideSauceDescDialog();
        if (phase == Widget::TouchPhase::began) tooltip_ = UISauceDescriptionDialog::showAt(button, sauceId);
    });
    addChild(button);
}

void UIMachineInfoPanel::hideSauceDescDialog() {
    // The exchange empties tooltip_ before the node is removed, so calling this again, or with no
    // tooltip open, does nothing. The panel also calls it when it leaves the stack, so that no
    // tooltip outlives it.
    if (Node* tooltip = std::exchange(tooltip_, nullptr)) tooltip->removeFromParent();
}

void UIMachineInfoPanel::addSpeedUpButton() {
    speedUpButton_ =
        addButton({.type = BTN_GREEN_OIL, .centre = {kCurrentX, -404}, .size = kButtonSize, .caption = "加速生产2x"},
                  [this] { onSpeedUpButton(); });
    // Without an entry in the tables the button is still there, but no price is set on it.
    if (const auto* kind = BVGameModel::getInstance()->tables.sauceMachineKind(machine_->detailedId)) {
        speedUpButton_->setVal(kind->speedUpNeeds);
    }
    refreshSpeedUpButton();
}

void UIMachineInfoPanel::refreshSpeedUpButton() {
    // Works in one direction: while no speed-up runs for this slot it returns and leaves the
    // button as it is. It needs speedUpButton_, so it may be called for sauce machines only.
    if (!BVGameModel::getInstance()->isSauceMachineSpeedUp(machine_->slotY)) return;
    speedUpButton_->setString(tr("加速中..."));
    speedUpButton_->setEnabled(false);
}

void UIMachineInfoPanel::refreshUpgradePrice() {
    upgradeButton_->setVal(next_ ? BVGameModel::getInstance()->getMachineBuildPrice(next_) : 0);
}

void UIMachineInfoPanel::onUpgradeClick() {
    setTutorialMarks(upgradeButton_, false);
    emit(N_UI_UPGRADE_MACHINE_COMMIT, machine_);
    closeMe();
}

void UIMachineInfoPanel::onResellClick() {
    // The answer comes later, when the panel may be gone, hence whileAlive. A refusal leaves the
    // panel open, and a sale closes it, as the machine it shows has been sold.
    UIMain::getInstance()->showConfirm(tr("卖出机器二次确认"), whileAlive(this, [this](bool confirmed) {
                                           if (!confirmed) return;
                                           BVGameModel::getInstance()->machineResell(machine_);
                                           closeMe();
                                       }));
}

void UIMachineInfoPanel::onSpeedUpButton() {
    UIMain::getInstance()->showConfirm(tr("花费饥饿素加速确认"), whileAlive(this, [this](bool confirmed) {
                                           if (confirmed) speedUp();
                                       }));
}

void UIMachineInfoPanel::speedUp() {
    auto* model = BVGameModel::getInstance();
    model->speedUpSauceMachine(machine_->slotY);
    // The model is asked whether the speed-up took hold. If it did not, the button stays usable
    // and the task count does not go up.
    if (!model->isSauceMachineSpeedUp(machine_->slotY)) return;
    refreshSpeedUpButton();
    BVTaskModel::getInstance()->addTaskCountByKey("speed_up_sauce_production", 1);
}
