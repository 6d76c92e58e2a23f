/*
 * Offers the machine kinds that suit an empty slot and sends the chosen one out as an order. init
 * prepares the row and tells it how to make a card, then setLineX filters the model's list and
 * passes it on. A tap emits line, slot and kind together and closes the panel, so setLineX must
 * have stored the slot before a card can be tapped.
 */
#include "panels/restaurant/UIMachineSetupPanel.h"

#include "core/Lifetime.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICardRow.h"
#include "panels/restaurant/UIMachineSetupLi.h"

namespace {

using Kind = const BVDetailedFoodMachineVO*;

constexpr CardRowLayout kCards{
    .view = {-510, -592, 1021, 507}, .pitch = 348, .gap = 28, .leftArrow = {-528, -310}, .rightArrow = {524, -310}};

bool isSauceMachineType(Kind kind) {
    return isSauceMachineId(kind->id);
}

bool isFoodMachineType(Kind kind) {
    return !isSauceMachineType(kind);
}

}  // namespace

bool UIMachineSetupPanel::init() {
    UIPanelBase::init(1098, 554);
    setTitle("机器建造UI");
    cards_ = make_auto<UICardRow<Kind>>(this, kCards, [this](Kind kind) {
        auto* card = make_auto<UIMachineSetupLi>();
        card->setDMachineVO(kind);
        card->onSetupClick = [this, kind] { onSetupClick(kind->id); };
        return card;
    });
    return true;
}

void UIMachineSetupPanel::setLineX(int lineX, int slotY) {
    lineX_ = lineX;
    slotY_ = slotY;
    const auto* model = BVGameModel::getInstance();
    std::vector<Kind> kinds = model->getDMachineListForSetup();
    // A negative lineX stands for the sauce machines' place, so -1 offers those alone, while 0 and
    // above offer food machines.
    const auto suitsLine = lineX < 0 ? isSauceMachineType : isFoodMachineType;
    // Works on the panel's own copy of the list. A kind goes if it is of the wrong sort or if the
    // line has its type already: with type 3 on the line, no card for type 3 appears.
    std::erase_if(kinds,
                  [&](Kind kind) { return !suitsLine(kind) || model->hasMachineTypeInLineX(kind->type, lineX); });
    cards_->setList(std::move(kinds));
}

void UIMachineSetupPanel::onSetupClick(int detailedId) {
    emit(N_UI_BUILD_MACHINE_COMMIT, MachineOrder{lineX_, slotY_, detailedId});
    closeMe();
}
