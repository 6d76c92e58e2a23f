/*
 * Turns clicks on things in the restaurant, along with a UI event and a model event, into the
 * panel or dialog that fits them. listenForPanels ties each event to a handler, which looks at the
 * clicked object and the game model, chooses by their state and hands the result to the HUD.
 * Panels go onto the HUD's stack, while the TV man and the mission giver use its dialog slot. The
 * handlers keep nothing between events, so each choice rests on the state at the moment of the
 * click.
 */
#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "features/BVTvManModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICustomerInfoPanel.h"
#include "panels/restaurant/UICustomerResShopPanel.h"
#include "panels/restaurant/UICustomerSickInfoPanel.h"
#include "panels/restaurant/UICustomerSpecPanel.h"
#include "panels/restaurant/UIDecorationPanel.h"
#include "panels/restaurant/UILineInfoPanel.h"
#include "panels/restaurant/UILineNewPanel.h"
#include "panels/restaurant/UILineProgressPanel.h"
#include "panels/restaurant/UIMachineInfoPanel.h"
#include "panels/restaurant/UIMachineProgressPanel.h"
#include "panels/restaurant/UIMachineSetupPanel.h"
#include "panels/restaurant/UIMachineSlotPanel.h"
#include "panels/restaurant/UIUpgrade.h"
#include "panels/shop/UIOfflineReport.h"
#include "ui/UILayerMediator.h"
#include "ui/UIMain.h"
#include "ui/UIPortraitDialog.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"

namespace {

// Makes a panel, has `fill` give it its subject, and shows it.
template <class Panel, class Fill>
void open(UIMain* hud, Fill fill) {
    // The panel gets its subject before the stack receives it, so it is never shown unfilled.
    // Because `fill` has finished by the time this returns, callers can let their lambdas capture
    // locals and parameters by reference.
    auto* panel = make_auto<Panel>();
    fill(*panel);
    hud->showPanelOnStack(panel);
}

}  // namespace

void UILayerMediator::listenForPanels() {
    listeners_.on(N_SCENE_CLICK_MACHINE, this, &UILayerMediator::onSceneClickFoodMachine);
    listeners_.on(N_SCENE_CLICK_SLOT, this, &UILayerMediator::onSceneClickSlot);
    listeners_.on(N_SCENE_CLICK_CHECKOUT, this, &UILayerMediator::onSceneClickCheckout);
    listeners_.on(N_SCENE_CLICK_NEWCHECKOUT, this, &UILayerMediator::onSceneClickNewCheckout);
    listeners_.on(N_SCENE_CLICK_CUSTOMER, this, &UILayerMediator::onSceneClickCustomer);
    listeners_.on(N_SCENE_CLICK_DECORATION, this, &UILayerMediator::onSceneClickDecoration);
    listeners_.on(N_SCENE_CLICK_TELEPORTBOOTH, this, &UILayerMediator::onSceneClickTeleportBooth);
    // The statue has no panel of its own: clicking it leads to the restaurant upgrade.
    listeners_.on(N_SCENE_CLICK_STATUE, this, &UILayerMediator::onShowUpgrade);
    listeners_.on(N_SCENE_CLICK_TVMAN, this, &UILayerMediator::onTvManDialog);
    listeners_.on(N_SCENE_CLICK_NPC, this, &UILayerMediator::onMissionDialog);
    listeners_.on(N_UI_CUSTOMER_SPEC, this, &UILayerMediator::onShowCustomerSpec);
    listeners_.on(N_MODEL_OFFLINE_PROFILE, this, &UILayerMediator::onOfflineProfile);
}

void UILayerMediator::onSceneClickFoodMachine(VWFoodMachine* object) {
    BVFoodMachineVO* machine = object->machineVO;
    // A machine still being built shows its progress. Only a finished one needs the next level
    // looked up, so that the info panel can set it beside the present one.
    if (machine->isBuildPending()) {
        open<UIMachineProgressPanel>(hud_, [&](auto& panel) { panel.setMachineVO(machine); });
    } else {
        const BVDetailedFoodMachineVO* next = model_->machineNextLevel(machine->detailedId);
        open<UIMachineInfoPanel>(hud_, [&](auto& panel) { panel.setMachineVO(machine, next); });
    }
}

void UILayerMediator::onSceneClickSlot(VWMachineSlot* slot) {
    // The sauce line is a member of the model and is reached directly, not through getLine. Only
    // the lookup can come back null, and then the click is dropped.
    BVLineVO* line = slot->lineX == kSauceLineX ? &model_->sauceLine : model_->getLine(slot->lineX);
    if (!line) return;
    // Slots count from zero, so a line with numSlots 3 owns slots 0 to 2. A click on slot 2 opens
    // the setup panel for that very slot; slot 3 or beyond opens the slot panel, which is given
    // the line and not the slot number.
    if (slot->slotY < line->numSlots) {
        open<UIMachineSetupPanel>(hud_, [&](auto& panel) { panel.setLineX(line->lineX, slot->slotY); });
    } else {
        open<UIMachineSlotPanel>(hud_, [&](auto& panel) { panel.setSlotVO(line); });
    }
}

void UILayerMediator::onSceneClickCheckout(VWCheckout* checkout) {
    if (!checkout) return;
    BVLineVO* line = checkout->lineVO;
    // The generic parameter lets one lambda fill two unrelated panel types, as long as both offer
    // setLineVO.
    const auto showLine = [line](auto& panel) { panel.setLineVO(line); };
    if (line->isBuildPending()) {
        open<UILineProgressPanel>(hud_, showLine);
    } else {
        open<UILineInfoPanel>(hud_, showLine);
    }
}

void UILayerMediator::onSceneClickNewCheckout() {
    const BVDetailedLineVO* next = model_->getNextNewLine();
    // With no further line to offer, the model returns null and the click opens nothing.
    if (next) open<UILineNewPanel>(hud_, [&](auto& panel) { panel.setLineVO(next); });
}

void UILayerMediator::onSceneClickCustomer(VWCustomer* customer) {
    // The comparison covers CUSTOMER_SICK and every state numbered after it, so the place of a new
    // state in the enum decides which panel it gets. The sick panel takes its customer on creation
    // and therefore bypasses `open`.
    if (customer->getState() >= CUSTOMER_SICK) {
        hud_->showPanelOnStack(make_auto<UICustomerSickInfoPanel>(customer->customerVO));
    } else {
        open<UICustomerInfoPanel>(hud_, [&](auto& panel) { panel.setCustomerVO(customer->customerVO); });
    }
}

void UILayerMediator::onSceneClickDecoration(VWDecoration* decoration) {
    open<UIDecorationPanel>(hud_, [&](auto& panel) { panel.show(decoration); });
}

void UILayerMediator::onSceneClickTeleportBooth() {
    hud_->showPanelOnStack(make_auto<UICustomerResShopPanel>());
}

void UILayerMediator::onShowCustomerSpec(BVCustomerResVO* entry) {
    open<UICustomerSpecPanel>(hud_, [&](auto& panel) { panel.setCustomerVO(entry); });
}

void UILayerMediator::onShowUpgrade() {
    // Asking is what brings the situation up to date.
    model_->canUpgradeRestaurant();
    // The result of the check above is ignored, so the panel opens whether or not an upgrade is
    // possible. It receives a pointer to the model's own record, not a copy, which is why the
    // refresh has to come first.
    open<UIUpgrade>(hud_, [&](auto& panel) { panel.showUpgradeSituation(&model_->upgradeSituation); });
}

void UILayerMediator::onOfflineProfile() {
    hud_->showPanelOnStack(make_auto<UIOfflineReport>());
}

void UILayerMediator::onTvManDialog() {
    // While there is nothing to watch, the click on the TV man has no effect.
    if (!BVTvManModel::getInstance()->isTVWatchable()) return;
    auto* dialog = make_auto<UIPortraitDialog>();
    dialog->showTVMan();
    hud_->showDialog(dialog);
}

void UILayerMediator::onMissionDialog() {
    // Fetching the status may finish the mission.
    const bool hadMission = model_->mission.type != BVMissionVO::kNone;
    auto* dialog = make_auto<UIPortraitDialog>();
    // The flag has to be read before this call. If the fetch ends the mission and resets its type
    // to kNone, the flag still says true, and the dialog can tell a mission just finished from
    // none at all.
    dialog->showMissionMan(model_->missionFetchStatus(), hadMission);
    hud_->showDialog(dialog);
}
