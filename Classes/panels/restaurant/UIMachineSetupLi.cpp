/*
 * Builds the card for one machine kind, with its picture, products, build time and a build button.
 * setDMachineVO creates everything in one go, and from then on a listener keeps just the price up
 * to date. A tap calls the public onSetupClick, which the owner has to set before then, since
 * calling an empty std::function throws.
 */
#include "panels/restaurant/UIMachineSetupLi.h"

#include "core/DurationText.h"
#include "core/Palette.h"
#include "core/events/CustomerEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/FoodPictures.h"
#include "panels/restaurant/MachineViews.h"
#include "ui/UIHints.h"

using namespace stage;

namespace {

// One place for each level, in an arc under the machine whose lowest point is the third place.
constexpr Vec2 kProductPlaces[kTopLevel] = {{56, -239}, {82, -281}, {140, -295}, {204, -281}, {259, -248}};
constexpr int kTutorialKind = 1;

}  // namespace

void UIMachineSetupLi::setDMachineVO(const BVDetailedFoodMachineVO* kind) {
    // Set before the views are built, since addMachineWithProducts and refreshPrice read it.
    kind_ = kind;
    ui::addFrame(this, {.box = {0, 0, 320, 446}});
    addMachineWithProducts();
    if (!isSauceMachineId(kind->id)) addCapacityMark();
    ui::addLabel(this, {.text = BVGameModel::getInstance()->getFoodMachineName(kind->id),
                        .size = 30,
                        .box = {9, -9, 302, 32},
                        .bold = true});
    ui::addLabel(this, {.key = "建造耗时", .box = {14, -328, 170, 30}, .align = HAlign::left});
    ui::addLabel(this, {.text = hoursText(kind->buildDuration),
                        .box = {188, -328, 120, 30},
                        .align = HAlign::right,
                        .color = palette::kWarning});

    buildButton_ =
        ui::addButton(this, {.type = BTN_YELLOW_CASH, .centre = {160, -403}, .size = {313, 85}, .caption = "建造按钮"},
                      [this] { onSetupClick(); });
    // Writes to buildButton_, so it cannot move above the button's creation.
    refreshPrice();
    listeners_.on(N_MODEL_CUSTOMER_NUM_CHANGED, this, &UIMachineSetupLi::refreshPrice);
    // The tutorial marks a single card of the row, the one whose type is kTutorialKind; the others
    // pass false.
    setTutorialMarks(buildButton_, kind->type == kTutorialKind && BVNewbeGuide::getInstance()->shouldGuide("machine"));
}

void UIMachineSetupLi::addMachineWithProducts() {
    ui::addSprite(this, {.frame = "shadow_machines", .at = {174, -260}});
    ui::addMachine(this, *kind_, {.at = {160, -164}, .scale = 2});
    // Relies on the levels of a kind having consecutive ids, with kind_ as the first: an id of 11
    // shows the foods of 11 to 15.
    for (int i = 0; i < kTopLevel; ++i) addFoodIcon(this, kind_->id + i, {.at = kProductPlaces[i], .scale = 1.7f});
}

void UIMachineSetupLi::addCapacityMark() {
    ui::addSprite(this, {.frame = "icon_population", .at = {260, -60}});
    ui::addLabel(this, {.text = "+5",
                        .type = BVLabel::NUMBER_FONT,
                        .size = 20,
                        .box = {275, -63, 42, 40},
                        .align = HAlign::left,
                        .anchor = anchor::kLeft});
}

void UIMachineSetupLi::refreshPrice() {
    buildButton_->setVal(BVGameModel::getInstance()->getMachineBuildPrice(kind_));
}
