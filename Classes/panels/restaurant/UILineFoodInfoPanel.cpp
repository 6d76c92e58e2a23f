#include "panels/restaurant/UILineFoodInfoPanel.h"

#include <set>

#include "BVResUtil.h"
#include "core/events/RestaurantEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/widgets/ScrollView.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/MachineViews.h"

using namespace stage;

namespace {

constexpr Color kSelectedTint{150, 150, 150};
constexpr float kKindRowPitch = 110;

// Marks what is still to come.
void blink(Node* node) {
    node->run(act::forever(act::sequence({act::fadeTo(1, 20), act::fadeTo(1, 150)})));
}

// Null during a machine's first build.
const BVDetailedFoodMachineVO* workingLevel(const BVFoodMachineVO& machine) {
    return BVGameModel::getInstance()->tables.machineKind(
        detailedIdOf(kindOf(machine.detailedId), machine.levelInForce()));
}

// Null for a finished machine at the top level.
const BVDetailedFoodMachineVO* comingLevel(const BVFoodMachineVO& machine) {
    return machine.isBuildPending() ? machine.detailed
                                    : BVGameModel::getInstance()->machineNextLevel(machine.detailedId);
}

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

// The levels of the kind that the line will attract after the upgrade; those that it does not yet attract blink.
void addKindRow(Node* list, const BVFoodMachineVO& machine, int kind, float y) {
    const auto* model = BVGameModel::getInstance();
    ui::addFrame(list, {.frame = "mainframe_2", .box = {15, y, 330, 100}});
    for (int level = 1; level <= kTopLevel; ++level) {
        const BVDetailedCustomerVO* customer = model->tables.customerKind(kind, level);
        if (!customer || !model->canAttractDCustomerWithMachineUpgrade(customer, machine.lineX, machine.slotY))
            continue;
        Sprite* body = ui::addSprite(list, {.frame = BVResUtil::getBodyInitFrameName(customer->resId),
                                            .at = {60 * level, y - 90},
                                            .anchor = anchor::kBottom});
        if (!model->canAttractDCustomer(customer, machine.lineX)) blink(body);
    }
}

void addNewCustomers(Node* detail, const BVFoodMachineVO& machine) {
    const auto* model = BVGameModel::getInstance();
    std::set<int> kinds;
    for (const auto& [id, customer] : model->tables.customerKinds) {
        if (model->canAttractDCustomerWithMachineUpgrade(&customer, machine.lineX, machine.slotY) &&
            !model->canAttractDCustomer(&customer, machine.lineX)) {
            kinds.insert(kindOf(id));
        }
    }
    if (kinds.empty()) return addNote(detail, "机器升级没有提升产线能力提示");

    auto* list = ui::hang(detail, make<ScrollView>(ScrollView::Direction::vertical, Size{360, 210}), {0, -170});
    list->setBounces(true);
    list->setInnerSize({360, kKindRowPitch * kinds.size()});
    float y = list->innerSize().height;
    for (const int kind : kinds) {
        addKindRow(list, machine, kind, y);
        y -= kKindRowPitch;
    }
}

}  // namespace

bool UILineFoodInfoPanel::init(int lineX) {
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        if (auto* machine = BVGameModel::getInstance()->getMachineBySlotId(lineX, slotY)) machines_.push_back(machine);
    }
    if (machines_.empty() || !UISplitPanel::init(868, 600, 460)) return false;
    setTitle("产线食品信息标题");
    return true;
}

Node* UILineFoodInfoPanel::makeEntry(int index, bool selected) const {
    const BVFoodMachineVO& machine = *machines_[index];
    const BVDetailedFoodMachineVO* working = workingLevel(machine);
    const BVDetailedFoodMachineVO& shown = working ? *working : *machine.detailed;

    Node* entry = make<Node>();
    Node* frame = ui::addFrame(entry, {.box = {0, -50, 460, 90}, .anchor = anchor::kLeft});
    if (selected) frame->setColor(kSelectedTint);
    Node* picture = ui::addMachine(entry, shown, {.at = {5, -43}, .anchor = anchor::kLeft, .scale = 0.7f});
    if (!working) blink(picture);

    for (int level = 1; level <= kTopLevel; ++level) {
        const Vec2 centre{150 + 65 * (level - 1), -50};
        ui::addFrame(entry, {.frame = "mainframe_2", .box = {centre, {60, 60}}, .anchor = anchor::kCentre});
        Node* food = ui::addProduct(entry, detailedIdOf(shown.type, level), {.at = centre});
        if (level > shown.level) {
            food->setColor(color::kBlack);
        } else if (!working) {
            blink(food);
        }
    }
    return entry;
}

Node* UILineFoodInfoPanel::getDetailContentByIndex(int index) {
    BVFoodMachineVO* machine = machines_[index];
    Node* detail = make<Node>();
    ui::addFrame(detail, {.box = {0, -5, 360, 380}});
    if (const auto* working = workingLevel(*machine)) addLevel(detail, *working, 80);
    Node* arrow = ui::addSprite(detail, {.frame = "arrow_big", .at = {180, -80}, .scale = 0.5f});

    const BVDetailedFoodMachineVO* coming = comingLevel(*machine);
    if (!coming) {
        addNote(detail, "已经升到顶级");
        return detail;
    }
    blink(arrow);
    blink(addLevel(detail, *coming, 280));
    addNewCustomers(detail, *machine);

    BVButton* upgrade = ui::addButton(
        detail, {.type = BTN_YELLOW_CASH, .centre = {180, -447}, .size = {360, 100}, .caption = "升级按钮"},
        [this, machine] { onUpgradeClick(machine); });
    upgrade->setVal(BVGameModel::getInstance()->getMachineBuildPrice(coming));
    upgrade->setEnabled(!machine->isBuildPending());
    return detail;
}

void UILineFoodInfoPanel::onUpgradeClick(BVFoodMachineVO* machine) {
    emit(N_UI_UPGRADE_MACHINE_COMMIT, machine);
    refreshDetailPanel();
}
