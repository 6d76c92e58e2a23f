/*
 * Shows a tab for each food the player lacks, with advice on how to get it. initTabContent draws
 * the slots and chooses between building the kind's first machine and upgrading the best one
 * owned. Either advice draws the present state steadily and the gain blinking, then ends in a
 * priced button or a disabled one that names the obstacle. Building goes to the model directly,
 * while an upgrade is sent out as a notice.
 */
#include "panels/restaurant/UIUnavalibleFoodPanel.h"

#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "engine/actions/Actions.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "panels/restaurant/FoodPictures.h"
#include "panels/restaurant/MachineViews.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr int kDimmed = 122;
constexpr Color kFoodAfterNext{10, 10, 10};

// In the advice's coordinates.
constexpr float kMiddleX = 254.86f;
constexpr float kMachineSpread = 100;
constexpr float kFoodFootY = -340.71f;

// Level 1 stands at 118, level 2 at 186.43 and level 3 at 254.86, which is kMiddleX.
float foodX(int level) {
    return 118 + 68.43f * static_cast<float>(level - 1);
}

void addFood(Node* parent, int kind, int level, Color tint = {}) {
    // The slots hang from their bottom edge at kFoodFootY, so half a slot's side is added to put
    // the food in the middle.
    addFoodIcon(parent, detailedIdOf(kind, level), {.at = {foodX(level), kFoodFootY + kFoodSlotSide / 2}})
        ->setColor(tint);
}

void addNamedMachine(Node* parent, const BVDetailedFoodMachineVO& machine, float x) {
    const std::string name = BVGameModel::getInstance()->getFoodMachineName(machine.id);
    ui::addMachine(parent, machine, {.at = {x, -232.22f}, .anchor = anchor::kBottom, .scale = 1.2f});
    ui::addLabel(parent, {.text = stage::format("Lv%d %s", machine.level, name),
                          .size = 20,
                          .box = {x, -233, 194, 30},
                          .anchor = anchor::kTop,
                          .color = palette::kAccent});
}

// For what the advice would bring.
Node* addBlinkingGroup(Node* parent) {
    Node* group = ui::addGroup(parent);
    // The group draws nothing itself; without the cascade its fading would not reach the children.
    group->setCascadeOpacity(true);
    group->run(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
    return group;
}

void addAdviceText(Node* advice, const std::string& text) {
    ui::addLabel(advice,
                 {.text = text, .size = 28, .box = {38, -34, 440, 60}, .align = HAlign::left, .vAlign = VAlign::top});
}

BVButton* addAdviceButton(Node* advice, BVButton::eBVBtnType type, std::string_view caption) {
    return ui::addButton(
        advice, {.type = type, .centre = {kMiddleX, -428.22f}, .size = {362.14f, 100.71f}, .caption = caption});
}

void addOffer(Node* advice, std::string_view caption, int price, std::function<void()> onDoBtnClick) {
    BVButton* button = addAdviceButton(advice, BTN_YELLOW_CASH, caption);
    button->setVal(price);
    button->clickHandler = std::move(onDoBtnClick);
}

void addObstacle(Node* advice, std::string_view caption) {
    addAdviceButton(advice, BTN_YELLOW, caption)->setEnabled(false);
}

// With the slot that it may need.
int priceToBuild(const BVDetailedFoodMachineVO* machine) {
    const auto* model = BVGameModel::getInstance();
    // The sum is made in 64 bits and only then brought back to the range of int, so two large
    // prices cannot wrap round.
    return saturated(std::int64_t{model->getPriceForNewSlot()} + model->getMachineBuildPrice(machine));
}

// The model pays for slot and machine one after the other, so the sum is checked here.
void build(const BVDetailedFoodMachineVO* machine) {
    auto* model = BVGameModel::getInstance();
    // With a price of 500 and 300 in cash the alert asks for 200 and nothing is built. Exact cash
    // gives 0 and goes ahead.
    const std::int64_t shortfall = priceToBuild(machine) - model->cash;
    if (shortfall > 0) return UIMain::getInstance()->showGoldAlertDialog(saturated(shortfall));
    model->buildMachineBuyOneBtn(machine);
}

void adviseBuild(Node* advice, const BVDetailedFoodMachineVO* machine) {
    const auto* model = BVGameModel::getInstance();
    addAdviceText(advice, tr("suggest_build"));
    Node* coming = addBlinkingGroup(advice);
    addNamedMachine(coming, *machine, kMiddleX);
    addFood(coming, machine->type, 1);
    // A new machine brings only the food of level 1, so the higher ones are black silhouettes
    // outside the blinking group.
    for (int level = 2; level <= kTopLevel; ++level) addFood(advice, machine->type, level, color::kBlack);

    if (model->isMachineBuilding(machine->id)) return addObstacle(advice, "machine_buliding_btn_text");
    // A negative slot price means that there is no room for another slot. This has to be ruled out
    // before priceToBuild, which would otherwise add the negative number to the machine's price.
    if (model->getPriceForNewSlot() < 0) return addObstacle(advice, "no_space_for_machine");
    addOffer(advice, "build_one_btn_text", priceToBuild(machine), [machine] { build(machine); });
}

void adviseUpgrade(Node* advice, BVFoodMachineVO* machine) {
    const auto* model = BVGameModel::getInstance();
    const BVDetailedFoodMachineVO* current = machine->detailed;
    // Null when there is no further level; then no second machine is drawn and the offer falls
    // back on the current machine's price.
    const BVDetailedFoodMachineVO* next = model->machineNextLevel(current->id);
    // lineX counts from 0, but the player is told a number that counts from 1.
    addAdviceText(advice, tr("suggest_upgrade", machine->lineX + 1));
    addNamedMachine(advice, *current, kMiddleX - kMachineSpread);
    Node* coming = addBlinkingGroup(advice);
    ui::addSprite(coming, {.frame = "arrow_big", .at = {kMiddleX, -180}, .scale = 0.5f});
    if (next) addNamedMachine(coming, *next, kMiddleX + kMachineSpread);
    for (int level = 1; level <= kTopLevel; ++level) {
        // For a machine of level 2, foods 1 and 2 are drawn steadily, food 3 blinks in full colour
        // as the gain, and those beyond it are nearly black.
        const int ahead = level - current->level;
        addFood(ahead == 1 ? coming : advice, current->type, level, ahead > 1 ? kFoodAfterNext : Color{});
    }

    if (machine->isBuildPending()) return addObstacle(advice, "machine_buliding_btn_text");
    addOffer(advice, "upgrade_one_btn_text", model->getMachineBuildPrice(next ? next : current),
             [machine] { emit(N_UI_UPGRADE_MACHINE_COMMIT, machine); });
}

// Within a kind the largest detailedId counts as the best. Returns null if the player has no
// machine of that kind, and initTabContent then advises building.
BVFoodMachineVO* bestMachineOf(int kind) {
    BVFoodMachineVO* best = nullptr;
    for (const auto& [id, machine] : BVGameModel::getInstance()->machines) {
        if (kindOf(machine->detailedId) == kind && (!best || machine->detailedId > best->detailedId)) best = machine;
    }
    return best;
}

}  // namespace

bool UIUnavalibleFoodPanel::init(std::vector<int> foodIds, int selectedId) {
    foodIds_ = std::move(foodIds);
    // Food ids are looked up directly in the machine table, so a food and the machine that makes
    // it share one detailed id. Foods without a machine are dropped here, because there would be
    // nothing to advise for them.
    std::erase_if(foodIds_, [](int id) { return !BVGameModel::getInstance()->tables.machineKind(id); });
    // The list is filtered before this test and before the base init, so the tabs never include a
    // dropped food. If none is left, init fails and no panel is set up.
    if (foodIds_.empty() || !UISplitPanel::init(750, 602, 182)) return false;
    setTitle("食物详情面板标题");
    reverseTabContentLocalZOrder();
    // The selected food may have been dropped above or never listed; the first tab opens in that
    // case.
    const auto selected = std::ranges::find(foodIds_, selectedId);
    jumpToIndex(selected == foodIds_.end() ? 0 : static_cast<int>(selected - foodIds_.begin()));

    addCustomeListener(N_MODEL_MACHINE_SETUP, this, &UIUnavalibleFoodPanel::onFoodMachineUpgrading);
    addCustomeListener(N_MODEL_MACHINE_UPGRADING, this, &UIUnavalibleFoodPanel::onFoodMachineUpgrading);
    return true;
}

Node* UIUnavalibleFoodPanel::makeEntry(int index, bool selected) const {
    // Dims only the label and the food's icon; the frame and the tasks icon have a separate image
    // for each state.
    const int opacity = selected ? 255 : kDimmed;
    Node* entry = make<Node>();
    // Only the selected tab reaches over the advice's border.
    ui::addFrame(entry, {.frame = selected ? "foodTab" : "foodTabSelected",
                         .box = {-0.14f, -40, selected ? 190 : 189, 75},
                         .anchor = anchor::kLeft});
    ui::addSprite(entry, {.frame = selected ? "icon_tasks_small" : "icon_tasks_small_pressed",
                          .at = {10, -40},
                          .anchor = anchor::kLeft,
                          .scale = 0.65f});
    ui::addLabel(entry, {.key = "缺失标签title",
                         .size = 28,
                         .box = {118, -40, 74, 40},
                         .align = HAlign::right,
                         .anchor = anchor::kRight})
        ->setOpacity(opacity);
    addFoodIcon(entry, foodIds_[index], {.at = {149.86f, -40}, .scale = 1.5f})->setOpacity(opacity);
    return entry;
}

Node* UIUnavalibleFoodPanel::getDetailContentByIndex(int index) {
    Node* advice = make<Node>();
    initTabContent(advice, index);
    return advice;
}

void UIUnavalibleFoodPanel::initTabContent(Node* advice, int index) const {
    const auto* model = BVGameModel::getInstance();
    const int foodId = foodIds_[index];
    const int firstFood = detailedIdOf(kindOf(foodId), 1);

    ui::addFrame(advice, {.frame = "foodPanelFrame", .box = {-3, -5, 515.71f, 483.57f}});
    ui::addFrame(advice, {.frame = "mainframe_2", .box = {14.5f, -22.5f, 480.71f, 340.71f}});
    // The slots are added before the advice, so that the foods lie on top of them.
    for (int level = 1; level <= kTopLevel; ++level) {
        const Rect box{foodX(level), kFoodFootY, kFoodSlotSide, kFoodSlotSide};
        ui::addFrame(advice, {.frame = "mainframe_2", .box = box, .anchor = anchor::kBottom});
    }

    BVFoodMachineVO* best = bestMachineOf(kindOf(foodId));
    // An upgrade is advised only if the player owns a machine of the kind, the food is above the
    // first level and the kind's first food is available. If a machine exists but its first food
    // is not available, the advice is still to build.
    if (best && foodId != firstFood && model->isFoodAvaliable(firstFood)) {
        adviseUpgrade(advice, best);
    } else {
        adviseBuild(advice, model->tables.machineKind(firstFood));
    }

    // Added last so that it lies over the food it marks, in the slot of the missing food's own
    // level.
    addUnavailableMark(advice,
                       {.at = {foodX(levelOf(foodId)) + 4, kFoodFootY}, .anchor = anchor::kBottom, .scale = 2.4f});
}
