/*
 * Accompanies the build or upgrade of a machine with a countdown, a paid early finish and a final
 * confirmation. init makes the countdown and hands it both callbacks, then setMachineVO adds the
 * machine's views and starts it, so the order of the two calls is fixed. Both buttons emit the
 * machine's id; a paid finish then restarts the countdown, while a confirmation closes the panel
 * and has the model record the population limit.
 */
#include "panels/restaurant/UIMachineProgressPanel.h"

#include "core/Lifetime.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/MachineViews.h"
#include "panels/restaurant/UIBuildCountdown.h"
#include "ui/UIHints.h"

using namespace stage;

bool UIMachineProgressPanel::init() {
    UIPanelBase::init(384, 555);
    setTitle("机器建造中UI");
    addFrame({.box = {-170, -86, 339, 447}});
    addSprite({.frame = "shadow_machines", .at = {0, -249}});
    countdown_ = make_auto<UIBuildCountdown>(
        this, BuildCountdownLayout{}, [this] { onRmbFinishBtnClick(); }, [this] { onFinishBtnClick(); });
    return true;
}

void UIMachineProgressPanel::setMachineVO(BVFoodMachineVO* machine) {
    machine_ = machine;
    ui::addWorkingMachine(this, *machine->detailed, {.at = {0, -205}, .scale = 1.2f});
    addLabel(
        {.text = BVGameModel::getInstance()->getFoodMachineName(machine->detailedId), .box = {-149, -95, 302, 32}});
    ui::addFoodRow(this, machine->detailedId, {.first = {-132, -332}, .pitch = 66});
    countdown_->start(machine->buildStartTimeStamp, machine->detailed->buildDuration);
    setTutorialMarks(countdown_->finishButton(), BVNewbeGuide::getInstance()->shouldGuide("machineF"));
}

void UIMachineProgressPanel::onRmbFinishBtnClick() {
    emit(N_UI_INSTANT_FINISH_MACHINE, machine_->id);
    // Reads the start from the machine after the event, so the countdown follows the value held
    // there now and not the one setMachineVO began with.
    countdown_->restartAfterPaidFinish(machine_->buildStartTimeStamp, machine_->detailed->buildDuration);
}

void UIMachineProgressPanel::onFinishBtnClick() {
    emit(N_UI_CONFIRM_FINISH_MACHINE, machine_->id);
    // Upgrades share this panel, so the level is tested: a new food machine at level 1 sends
    // capacity to the HUD, but one confirmed at level 2 does not, nor does a sauce machine.
    if (machine_->detailed->level == 1 && !machine_->isSauceMachine()) flyCapacityToHud();
    setTutorialMarks(countdown_->finishButton(), false);
    // The machine's own dialog has opened over the panel already: the panel goes at once rather than shrink under it.
    setVisible(false);
    closeMe();
    BVGameModel::getInstance()->recordPopulationLimit();
}

void UIMachineProgressPanel::flyCapacityToHud() {
    // The button's position is in the panel's coordinates and is turned into world ones, which do
    // not depend on the panel.
    const Vec2 from = toWorld(countdown_->finishButton()->position());
    DropVO drop{.x = from.x, .y = from.y, .amount = 3};
    // The drop is a local passed by address, so a listener may use the pointer only during the
    // emit and has to copy what it needs later.
    emit(N_UI_CAPACITY_FLY, &drop);
}
