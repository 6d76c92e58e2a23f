/*
 * Shows the machines of one line as a list and, for the selected one, its next level and the
 * customers that level would add. init() gathers the machines, and the entries and details are
 * then built by index into machines_. Two levels matter throughout: the one that works now and the
 * one to come, and whatever is still to come blinks. A click on the upgrade button sends an event
 * and rebuilds the detail.
 */
#include "panels/restaurant/UILineFoodInfoPanel.h"

#include <set>

#include "BVResUtil.h"
#include "core/events/RestaurantEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/widgets/ScrollView.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/FoodPictures.h"
#include "panels/restaurant/MachineViews.h"

using namespace stage;

namespace {

constexpr Color kSelectedTint{150, 150, 150};
constexpr float kKindRowPitch = 110;

// Marks what is still to come.
void blink(Node* node) {
    // The opacity swings between 20 and 150 for as long as the node runs the action, one second
    // each way.
    node->run(act::forever(act::sequence({act::fadeTo(1, 20), act::fadeTo(1, 150)})));
}

// Null during a machine's first build.
const BVDetailedFoodMachineVO* workingLevel(const BVFoodMachineVO& machine) {
    // During a build, machine.detailed already describes the level being built, as comingLevel
    // relies on. The working level is therefore looked up from the machine's kind and its level in
    // force.
    return BVGameModel::getInstance()->tables.machineKind(
        detailedIdOf(kindOf(machine.detailedId), machine.levelInForce()));
}

// Null for a finished machine at the top level.
const BVDetailedFoodMachineVO* comingLevel(const BVFoodMachineVO& machine) {
    return machine.isBuildPending() ? machine.detailed
                                    : BVGameModel::getInstance()->machineNextLevel(machine.detailedId);
}

// ---- An entry of the list ----

Vec2 centreOfFood(int level) {
    // Level 1 is centred at x 150, level 2 at 215, level 3 at 280. The frames and the icons both
    // use this, so they stay aligned.
    return {150 + 65 * (level - 1), -50};
}

void addFoodsFrame(Node* entry) {
    for (int level = 1; level <= kTopLevel; ++level) {
        ui::addFrame(entry,
                     {.frame = "mainframe_2", .box = {centreOfFood(level), {60, 60}}, .anchor = anchor::kCentre});
    }
}

void addFoodsDetail(Node* entry, const BVDetailedFoodMachineVO& machine, bool isFirstBuild) {
    for (int level = 1; level <= kTopLevel; ++level) {
        Node* food = addFoodIcon(entry, detailedIdOf(machine.type, level), {.at = centreOfFood(level)});
        // Foods above the machine's level are blackened: at level 2, those from 3 up. In a first
        // build the level passed in is the one under construction, so the foods it will bring
        // blink instead of looking ready.
        if (level > machine.level) {
            food->setColor(color::kBlack);
        } else if (isFirstBuild) {
            blink(food);
        }
    }
}

// ---- The detail ----

Sprite* addLevel(Node* detail, const BVDetailedFoodMachineVO& level, float x) {
    Sprite* picture = ui::addMachine(detail, level, {.at = {x, -80}});
    ui::addLabel(
        detail,
        {.text = stage::format("Lv%d", level.level), .size = 24, .box = {x, -140, 50, 30}, .anchor = anchor::kTop});
    return picture;
}

void addNote(Node* detail, std::string_view key) {
    ui::addLabel(detail, {.key = key, .size = 24, .box = {180, -280, 300, 180}, .anchor = anchor::kCentre});
}

// How an upgrade changes whether the line attracts a customer.
enum class Situation { Lost, Gained, Kept, Absent };

Situation getCustomerSituation(const BVDetailedCustomerVO* customer, const BVFoodMachineVO& machine) {
    if (!customer) return Situation::Absent;
    const auto* model = BVGameModel::getInstance();
    const bool now = model->canAttractDCustomer(customer, machine.lineX);
    // Compares the line as it is with the line after this one slot is upgraded. A customer
    // attracted only afterwards is Gained, only before is Lost, both times is Kept. A null
    // customer counts as Absent, so callers may pass a failed lookup.
    if (model->canAttractDCustomerWithMachineUpgrade(customer, machine.lineX, machine.slotY)) {
        return now ? Situation::Kept : Situation::Gained;
    }
    return now ? Situation::Lost : Situation::Absent;
}

void addKindRow(Node* list, const BVFoodMachineVO& machine, int kind, float y) {
    const auto* model = BVGameModel::getInstance();
    ui::addFrame(list, {.frame = "mainframe_2", .box = {15, y, 330, 100}});
    for (int level = 1; level <= kTopLevel; ++level) {
        const BVDetailedCustomerVO* customer = model->tables.customerKind(kind, level);
        const Situation situation = getCustomerSituation(customer, machine);
        if (situation != Situation::Gained && situation != Situation::Kept) continue;
        // The place depends on the level and not on how many were drawn, so a skipped level leaves
        // a gap: level 1 stands at x 60 and level 3 at 180, even without level 2.
        Sprite* body = ui::addSprite(list, {.frame = BVResUtil::getBodyInitFrameName(customer->resId),
                                            .at = {60 * level, y - 90},
                                            .anchor = anchor::kBottom});
        if (situation == Situation::Gained) blink(body);
    }
}

// False when the upgrade brings nobody new.
bool addNewCustomers(Node* detail, const BVFoodMachineVO& machine) {
    const auto* model = BVGameModel::getInstance();
    std::set<int> kinds;
    for (const auto& [id, customer] : model->tables.customerKinds) {
        // Several levels of one kind may be gained, but the set keeps the kind once and in
        // ascending order. Each kind thus gets a single row, where addKindRow also shows the
        // levels that are kept.
        if (getCustomerSituation(&customer, machine) == Situation::Gained) kinds.insert(kindOf(id));
    }
    if (kinds.empty()) return false;

    auto* list = ui::hang(detail, make<ScrollView>(ScrollView::Direction::vertical, Size{360, 210}), {0, -170});
    list->setBounces(true);
    // The inner height must be set before it is read back as the top of the first row. Three kinds
    // need 330, more than the visible 210, so the list scrolls; with that height the rows start at
    // 330, 220 and 110.
    list->setInnerSize({360, kKindRowPitch * kinds.size()});
    float y = list->innerSize().height;
    for (const int kind : kinds) {
        addKindRow(list, machine, kind, y);
        y -= kKindRowPitch;
    }
    return true;
}

}  // namespace

bool UILineFoodInfoPanel::init(int lineX) {
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        // Empty slots are skipped, so an index into machines_ is not a slot number. Code that
        // needs the slot must take it from the machine.
        if (auto* machine = BVGameModel::getInstance()->getMachineBySlotId(lineX, slotY)) machines_.push_back(machine);
    }
    // A line without machines makes init() fail before the base panel is set up, so entries and
    // details always have a machine to show.
    if (machines_.empty() || !UISplitPanel::init(868, 600, 460)) return false;
    setTitle("产线食品信息标题");
    return true;
}

Node* UILineFoodInfoPanel::makeEntry(int index, bool selected) const {
    Node* entry = make<Node>();
    if (selected) {
        addSelectMachineFrameByIndex(entry);
    } else {
        addMachineFrameByIndex(entry);
    }
    addMachineIconByIndex(index, entry);
    addFoodsFrame(entry);
    const BVDetailedFoodMachineVO* working = workingLevel(*machines_[index]);
    // In a first build there is no working level, so the level being built stands in and the last
    // argument makes its foods blink.
    addFoodsDetail(entry, working ? *working : *machines_[index]->detailed, !working);
    return entry;
}

Node* UILineFoodInfoPanel::addMachineFrameByIndex(Node* entry) {
    return ui::addFrame(entry, {.box = {0, -50, 460, 90}, .anchor = anchor::kLeft});
}

void UILineFoodInfoPanel::addSelectMachineFrameByIndex(Node* entry) {
    addMachineFrameByIndex(entry)->setColor(kSelectedTint);
}

void UILineFoodInfoPanel::addMachineIconByIndex(int index, Node* entry) const {
    const BVFoodMachineVO& machine = *machines_[index];
    const BVDetailedFoodMachineVO* working = workingLevel(machine);
    Node* picture = ui::addMachine(entry, working ? *working : *machine.detailed,
                                   {.at = {5, -43}, .anchor = anchor::kLeft, .scale = 0.7f});
    if (!working) blink(picture);
}

Node* UILineFoodInfoPanel::getDetailContentByIndex(int index) {
    Node* detail = make<Node>();
    addDetailPanel(machines_[index]->lineX, machines_[index]->slotY, detail);
    return detail;
}

void UILineFoodInfoPanel::addDetailPanel(int lineX, int slotY, Node* detail) {
    ui::addFrame(detail, {.box = {0, -5, 360, 380}});
    addMachineUpgradeDescription(lineX, slotY, detail);
}

void UILineFoodInfoPanel::addMachineUpgradeDescription(int lineX, int slotY, Node* detail) {
    BVFoodMachineVO* machine = BVGameModel::getInstance()->getMachineBySlotId(lineX, slotY);
    if (!machine) return;
    // The order matters: the upgrade is drawn first, and its false result means there is no next
    // level, so the customer check would be pointless. Either way at most one of the two notes
    // appears.
    if (!showMachineUpgradeDescription(detail, machine)) return showNoMachineMaxLevelLabel(detail);
    if (!addNewCustomers(detail, *machine)) showNoAvaliableCustomerLabel(detail);
}

void UILineFoodInfoPanel::showNoMachineMaxLevelLabel(Node* detail) {
    addNote(detail, "已经升到顶级");
}

void UILineFoodInfoPanel::showNoAvaliableCustomerLabel(Node* detail) {
    addNote(detail, "机器升级没有提升产线能力提示");
}

bool UILineFoodInfoPanel::showMachineUpgradeDescription(Node* detail, BVFoodMachineVO* machine) {
    // In a first build the left side stays empty and only the level under construction is shown.
    if (const auto* working = workingLevel(*machine)) addLevel(detail, *working, 80);
    Node* arrow = ui::addSprite(detail, {.frame = "arrow_big", .at = {180, -80}, .scale = 0.5f});
    const BVDetailedFoodMachineVO* coming = comingLevel(*machine);
    // The arrow is already in place here, so a machine at the top level shows it without blinking,
    // beside its present level.
    if (!coming) return false;
    blink(arrow);
    blink(addLevel(detail, *coming, 280));
    showUpgradeButton(detail, machine, coming);
    return true;
}

void UILineFoodInfoPanel::showUpgradeButton(Node* detail, BVFoodMachineVO* machine,
                                            const BVDetailedFoodMachineVO* next) {
    BVButton* upgrade = ui::addButton(
        detail, {.type = BTN_YELLOW_CASH, .centre = {180, -447}, .size = {360, 100}, .caption = "升级按钮"},
        [this, machine] { onUpgradeClick(machine); });
    upgrade->setVal(BVGameModel::getInstance()->getMachineBuildPrice(next));
    // During a build the button shows the price of the level being built but cannot be clicked, so
    // a second upgrade cannot be ordered from here.
    upgrade->setEnabled(!machine->isBuildPending());
}

void UILineFoodInfoPanel::onUpgradeClick(BVFoodMachineVO* machine) {
    // The refresh follows the event, so that changes its listeners make to the machine by then
    // show in the rebuilt detail.
    emit(N_UI_UPGRADE_MACHINE_COMMIT, machine);
    refreshDetailPanel();
}
