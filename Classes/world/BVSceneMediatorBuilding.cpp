// Mirrors in the world what the model builds: machines, slots and lines.
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/VWCheckout.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"
#include "world/VWPantry.h"

// Turns the model's building events into objects and states of the scene. Handlers look the object
// up by the record's id or place, and most do nothing when the scene has none. A machine takes the
// place of its slot, builds and finishes; when removed, it gives the place back to a slot. The
// tutorial runs along the same path: a finished line points at its first slot, a finished slot at
// the place for a machine, and a new machine at itself.
void BVSceneMediator::listenToBuilding() {
    listeners_.on(N_MODEL_MACHINE_SETUP, this, &BVSceneMediator::onMachineSetup);
    listeners_.on(N_MODEL_MACHINE_UPGRADING, this, &BVSceneMediator::onFoodMachineUpgrading);
    listeners_.on(N_MODEL_MACHINE_INSTANT_FINISH, this, &BVSceneMediator::onMachineInstantFinish);
    listeners_.on(N_MODEL_MACHINE_FINISH, this, &BVSceneMediator::onMachineFinish);
    listeners_.on(N_MODEL_MACHINE_REMOVED, this, &BVSceneMediator::onFoodMachineRemoved);
    listeners_.on(N_MODEL_SLOT_SETUP_FINISH, this, &BVSceneMediator::onMachineSlotFinish);
    listeners_.on(N_MODEL_LINE_SETUP, this, &BVSceneMediator::onLineSetup);
    listeners_.on(N_MODEL_LINE_INSTANT_FINISH, this, &BVSceneMediator::onLineInstantFinish);
    listeners_.on(N_MODEL_LINE_FINISH, this, &BVSceneMediator::onLineFinish);
}

void BVSceneMediator::onMachineSetup(BVFoodMachineVO* record) {
    VWFoodMachine* machine = scene_->addMachine(record);
    // Leaving here keeps the slot, so a place whose machine could not be added does not end up
    // empty.
    if (!machine) return;
    machine->startBuilding();
    scene_->delSlot(record->lineX, record->slotY);
    refreshCustomSpawnSchedule();
    guideStep("machineF", machine, "machine_finish");
}

void BVSceneMediator::onFoodMachineUpgrading(const BVFoodMachineVO* record) {
    if (VWFoodMachine* machine = scene_->getMachineById(record->id)) machine->startUpgrade();
}

void BVSceneMediator::onMachineInstantFinish(const BVFoodMachineVO* record) {
    if (VWFoodMachine* machine = scene_->getMachineById(record->id)) machine->validateIsBuilding();
}

void BVSceneMediator::onMachineFinish(const BVFoodMachineVO* record) {
    if (VWFoodMachine* machine = scene_->getMachineById(record->id)) machine->finishBuilding();
}

void BVSceneMediator::onFoodMachineRemoved(const BVFoodMachineVO* record) {
    // Undoes what onMachineSetup did to the place. The new slot is unlocked at once, so a machine
    // can be set up there again.
    scene_->addSlot(record->lineX, record->slotY)->setUnlocked();
    scene_->delMachine(record);
}

void BVSceneMediator::onMachineSlotFinish(const SlotPlace& place) {
    if (VWMachineSlot* slot = scene_->getMachineSlot(place.lineX, place.slotY)) slot->setUnlocked();
    guideStep("machine", scene_->getMachineSlot(place.lineX, 0), "machine_setup");
}

void BVSceneMediator::onLineSetup(BVLineVO* line) {
    scene_->addLine(line)->startBuilding();
    // The model is asked again here and when the line finishes, since either step can change which
    // line is offered next.
    scene_->addOrDelNewLine(model_->getNextNewLineX());
}

void BVSceneMediator::onLineInstantFinish(const BVLineVO* line) {
    if (VWCheckout* checkout = scene_->getCheckout(line->lineX)) checkout->validateIsBuilding();
}

void BVSceneMediator::onLineFinish(const BVLineVO* line) {
    if (VWCheckout* checkout = scene_->getCheckout(line->lineX)) checkout->finishBuilding();
    scene_->addOrDelNewLine(model_->getNextNewLineX());
    if (VWPantry* pantry = scene_->getPantry(line->lineX)) pantry->setLineAvailable(true);
    VWMachineSlot* slot = scene_->getMachineSlot(line->lineX, 0);
    // The chef asks for this slot next, in a dialog that would stand in front of it.
    if (slot && BVNewbeGuide::getInstance()->shouldGuide("slot")) scene_->focusBesideDialog(*slot);
    // A missing slot may be passed on: guideStep checks both the object and whether the step is
    // still due.
    guideStep("slot", slot, "unlock_slot");
}
