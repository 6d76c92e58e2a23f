// The HUD, and the panels of everything that stands or walks in the restaurant.
#include <deque>

#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICustomerInfoPanel.h"
#include "panels/restaurant/UICustomerResShopPanel.h"
#include "panels/restaurant/UICustomerSickInfoPanel.h"
#include "panels/restaurant/UICustomerSpecPanel.h"
#include "panels/restaurant/UIDecorationPanel.h"
#include "panels/restaurant/UIIncomeStatisticPanel.h"
#include "panels/restaurant/UILineFoodInfoPanel.h"
#include "panels/restaurant/UILineInfoPanel.h"
#include "panels/restaurant/UILineNewPanel.h"
#include "panels/restaurant/UILineProgressPanel.h"
#include "panels/restaurant/UIMachineInfoPanel.h"
#include "panels/restaurant/UIMachineProgressPanel.h"
#include "panels/restaurant/UIMachineSetupPanel.h"
#include "panels/restaurant/UIMachineSlotPanel.h"
#include "panels/restaurant/UIMedicalCartBuildPanel.h"
#include "panels/restaurant/UIMedicalCartInfoPanel.h"
#include "panels/restaurant/UIMedicalCartProgressPanel.h"
#include "panels/restaurant/UIPopulationStatusPanel.h"
#include "panels/restaurant/UISauceDescriptionDialog.h"
#include "panels/restaurant/UIUnavalibleFoodPanel.h"
#include "panels/restaurant/UIUnlockPanel.h"
#include "panels/restaurant/UIUpgrade.h"
#include "tests/playtest/Screen.h"
#include "tests/tour/Tour.h"
#include "ui/UIHappinessBar.h"
#include "ui/UIMain.h"
#include "world/VWDecoration.h"

namespace tour {
namespace {

// Four digits or more, since machine numbers such as 14004 and 300004 differ in length.
constexpr const char* kMachineNames = R"(machine_name_\d{4,})";
constexpr const char* kCartNames = R"(medical_cart_name_\d{4})";

// The live model of the running game. Whatever a visit changes here stays changed for the visits
// after it, so they work on copies or put values back where that matters.
BVGameModel& model() {
    return *BVGameModel::getInstance();
}

int now() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

// A record to alter, unknown to the model. Like the model's own it stays to the end.
template <class Record>
Record* copyOf(const Record* record) {
    // Each record type has its own deque. Adding at the end of a deque does not move its elements,
    // so pointers handed to panels earlier stay valid; in a vector they would dangle as soon as it
    // grew.
    static std::deque<Record> copies;
    return &copies.emplace_back(*record);
}

// Runs first, on the restaurant as the cover's script left it.
void visitHud(Tour& tour) {
    UIMain* hud = UIMain::getInstance();
    tour.look("hud", hud);
    hud->happinessBar()->setTurboReady();
    hud->showLeftPanel();
    tour.game.wait(1);
    tour.look("hud-customers", hud->happinessBar());
    hud->showLeftPanel();
    tour.game.run("hold-object 1.1 VWFoodMachine\ndrag-object VWFoodMachine 1 2\nwait 0.5");
    tour.look("edit-mode", hud);
    // Waits for play mode to return, because the stops that follow tap objects in the restaurant.
    tour.game.run("tap-text 退出编辑模式按钮\nawait 2 mode play");
}

// The offer can be seen only while the warehouse is locked, so it comes before the model is
// changed. The warehouse then stays unlocked, with its stacks, for the rest of the tour.
void visitWarehouse(Tour& tour) {
    tour.reach("warehouse-offer", "tap-object VWWareHouse");
    tour.closePanels();
    model().wareHouse.locked = false;
    for (const char* sauce : {"waterSauce_00", "PlasticChoc_04", "airSauce_02"}) {
        // Full stacks show the largest count that a place can hold.
        model().addSauceToWareHouseHard(sauce, SauceStackVO::kMaxCount);
    }
    // front() needs the stacks that were just added.
    model().putSauceOnLine(model().wareHouse.stacks.front().uniqueID, 0);
    UIMain::getInstance()->onTouchWareHouse();
    // The panel has already been opened by the HUD's own handler, so there is no script to run and
    // only the look remains.
    tour.reach("warehouse", "");
    for (const auto& [sauce, machine] : model().tables.sauceKinds) {
        auto* tooltip = UISauceDescriptionDialog::showAt(UIMain::getInstance(), sauce);
        tooltip->setPosition(stage::visibleSize().centre());
        tour.look("sauce-tooltip", tooltip);
        // Each tooltip goes before the next one comes, as all of them stand in the same spot.
        tooltip->removeFromParent();
    }
    tour.open("one-more-place", UIUnlockPanel::forOneMorePlace(100, tr("仓库槽位解锁描述"), [] {}));
    tour.rotate(tour.texts("仓库槽位解锁描述|产线槽位解锁描述"));
}

void visitLines(Tour& tour) {
    BVLineVO* line = model().getLine(0);
    // Captures the pointer by reference. When line is set to a copy further down, the same
    // function fills the panels with that copy.
    const auto showLine = [&](auto& panel) { panel.setLineVO(line); };
    tour.open<UILineInfoPanel>("line", showLine);
    tour.rotate(tour.texts("正在配餐|正在卖呆"));
    tour.rotate(tour.texts("看广告加速配餐按钮.*"));
    // The line panel is still open, and its serving state needs a real order, so the game runs
    // until a customer gives one. Failing after 120 seconds is better than inspecting the idle
    // panel a second time under another name.
    if (!tour.game.waitUntil([&] { return line->orderClock.has_value(); }, 120)) {
        throw playtest::Failure("the first line serves nobody");
    }
    tour.look("line-serving");

    auto* menu = make_auto<UILineFoodInfoPanel>(0);
    tour.open("line-menu", menu);
    // Starts at 1 because the menu has just been opened at slot 0.
    for (int index = 1; index < line->numSlots; ++index) {
        menu->jumpToIndex(index);
        tour.look("line-menu-" + std::to_string(index));
    }
    tour.open<UILineNewPanel>("line-offer", [](auto& panel) { panel.setLineVO(&model().tables.linePlaces.back()); });
    tour.open<UIMachineSlotPanel>("slot-offer", [&](auto& panel) { panel.setSlotVO(line); });

    // From here on the line is a copy. Setting the build time on the real one would put the first
    // line of the running game under construction.
    line = copyOf(line);
    line->detailed = &model().tables.linePlaces.back();
    line->buildStartTimeStamp = now();
    tour.open<UILineProgressPanel>("line-building", showLine);
    // A start this long ago means that the building time is over, whereas now() above shows it at
    // its beginning.
    line->buildStartTimeStamp = 1;
    tour.open<UILineProgressPanel>("line-built", showLine);
}

void visitMachines(Tour& tour) {
    // Looks up the following level from the machine's own number, so that a stop names only the
    // machine. The names are rotated at each stop, since the layout differs with what the machine
    // makes and whether it can go further.
    const auto showMachine = [&](const std::string& stop, BVFoodMachineVO* machine) {
        const auto* next = model().machineNextLevel(machine->detailedId);
        tour.open<UIMachineInfoPanel>(stop, [&](auto& panel) { panel.setMachineVO(machine, next); });
        tour.rotate(tour.texts(kMachineNames));
    };
    showMachine("machine", model().getMachineBySlotId(0, 1));
    showMachine("machine-top", model().getMachineBySlotId(0, 2));
    showMachine("machine-sauce", model().getMachineBySlotId(kSauceLineX, 0));
    // Acts on the real machine, so the stop before it shows the normal state and the stop after it
    // the doubled one. The order of the three lines matters.
    model().speedUpSauceMachine(0);
    showMachine("machine-sauce-doubled", model().getMachineBySlotId(kSauceLineX, 0));

    tour.open<UIMachineSetupPanel>("machine-choice", [](auto& panel) { panel.setLineX(1, 1); });
    tour.rotate(tour.texts(R"(machine_name_\d+001)"));
    tour.open<UIMachineSetupPanel>("machine-choice-sauce", [](auto& panel) { panel.setLineX(kSauceLineX, 1); });

    // A copy, so that the machine in the restaurant goes on working.
    BVFoodMachineVO* machine = copyOf(model().getMachineBySlotId(0, 1));
    machine->buildStartTimeStamp = now();
    tour.open<UIMachineProgressPanel>("machine-building", [&](auto& panel) { panel.setMachineVO(machine); });
    tour.rotate(tour.texts(kMachineNames));

    // One to upgrade and one to build.
    tour.open("dishes-upgrade", make_auto<UIUnavalibleFoodPanel>(std::vector{14005, 11001, 13005}, 14005));
    // The second argument picks one dish of the same list. The cover's script sets up machine
    // 14004, so 14005 is a step up from it, while 11001 has nothing there to start from.
    tour.open("dishes-build", make_auto<UIUnavalibleFoodPanel>(std::vector{14005, 11001, 13005}, 11001));
    tour.rotate(tour.texts("build_one_btn_text|machine_buliding_btn_text|no_space_for_machine"));
}

void visitCustomers(Tour& tour) {
    // Placed by the cover's script; at() throws if that customer is gone.
    const BVCustomerVO* dearest = model().getCustomersByDetailedId(22004).at(0);
    // Shows one customer in different guises. Each call makes its own copy, since the panel keeps
    // to the record it was given and the customer in the restaurant must not change.
    const auto showCustomer = [&](const std::string& stop, int detailedId, CustomerMood mood, int vipType) {
        BVCustomerVO* customer = copyOf(dearest);
        customer->detailedId = detailedId;
        // The number and the record behind it have to change together, or the panel would mix two
        // kinds of customer.
        customer->detailed = model().tables.customerKind(detailedId);
        customer->mood = mood;
        customer->vipType = vipType;
        customer->lastHungryTime = now();
        tour.open<UICustomerInfoPanel>(stop, [&](auto& panel) { panel.setCustomerVO(customer); });
    };
    // The model composes these descriptions, so they are taken from it and not looked up by a key
    // pattern.
    Texts talents;
    for (const int type : vip::kAllTypes) talents.push_back(model().getVipCustomerDesc(type));

    showCustomer("customer", 22004, CustomerMood::Angry, vip::kNone);
    tour.rotate(tour.texts("正在消费|饿了游荡|找座位中"));
    showCustomer("customer-vip", 22005, CustomerMood::Shopping, vip::kHigherBills);
    tour.rotate(talents);
    showCustomer("customer-digesting", 1001, CustomerMood::Fed, vip::kNone);
    // Taps a button of the panel opened just before, so nothing may come between the two lines.
    tour.reach("customer-stomach", "tap-text 助消化按钮");

    BVCustomerVO* patient = copyOf(dearest);
    patient->sickType = BVCustomerVO::kFirstSickness;
    tour.open("customer-sick", make_auto<UICustomerSickInfoPanel>(patient));
    tour.rotate(tour.texts(R"(sick_desc_\d)"));
    tour.open("population", make_auto<UIPopulationStatusPanel>());

    // This is the model's own candidate, not a copy, because the booth reads the list itself. The
    // change has to be made before the booth is created.
    BVCustomerResVO* candidate = model().recruitList.at(0);
    candidate->detailedId = 22001;
    candidate->detailed = model().tables.customerKind(candidate->detailedId);
    candidate->vipType = vip::kHigherBills;
    auto* booth = make_auto<UICustomerResShopPanel>();
    tour.open("booth", booth);
    tour.rotate(tour.texts("chat_401_.*"));
    booth->toShelf(true);
    tour.reach("booth-shelf", "wait 1");
    tour.open<UICustomerSpecPanel>("booth-kind", [&](auto& panel) { panel.setCustomerVO(candidate); });

    // Takes the list out of the model and leaves it empty, so the booth created next has nothing
    // to offer. It is put back below; without that the game would go on with no candidates.
    const auto candidates = std::exchange(model().recruitList, {});
    booth = make_auto<UICustomerResShopPanel>();
    booth->toShelf(false);
    tour.open("booth-empty", booth);
    model().recruitList = candidates;
}

void visitHospital(Tour& tour) {
    // The first stop shows this copy as it is. The lines after that change it, so the upgrading
    // state has to come second.
    BVMedicalCartVO* cart = copyOf(model().getMedicalCartByKind(3));
    tour.open("cart", make_auto<UIMedicalCartInfoPanel>(cart));
    tour.rotate(tour.texts(kCartNames));
    cart->buildState = CartState::Upgrading;
    cart->buildStartTime = now();
    tour.open("cart-upgrading", make_auto<UIMedicalCartInfoPanel>(cart));

    // Derives further carts from the copy above, after its start time was set to now(). A cart
    // shown as building has therefore only just begun. Number and detail are set together so that
    // they agree.
    const auto cartOf = [&](int id, CartState state) {
        BVMedicalCartVO* other = copyOf(cart);
        other->id = id;
        other->detail = model().tables.medicalCartKind(id);
        other->buildState = state;
        return other;
    };
    tour.open("cart-top", make_auto<UIMedicalCartInfoPanel>(cartOf(5005, CartState::Built)));
    tour.open("cart-building", make_auto<UIMedicalCartProgressPanel>(cartOf(4001, CartState::Building)));
    tour.open("cart-offer", make_auto<UIMedicalCartBuildPanel>(cartOf(2001, CartState::NotBuilt)));
    tour.rotate(tour.texts(R"(medical_cart_exp\d)"));
    tour.rotate(tour.texts(R"(medical_cart_name_\d001)"));
}

void visitFurniture(Tour& tour) {
    std::set<std::string> kinds;
    for (VWDecoration* decoration : playtest::shown<VWDecoration>()) {
        const std::string& kind = decoration->decorationVO->resId;
        // Opens one panel for each kind that has a price, however many pieces of it stand around.
        // The price is tested first, so a kind without one is never put into the set.
        if (!model().tables.decorationPrices.contains(kind) || !kinds.insert(kind).second) continue;
        // The set has one entry only at the first priced kind. That one gets the gift, and the
        // others are shown as they are.
        if (kinds.size() == 1) model().decoGift(kind, 1);
        tour.open<UIDecorationPanel>("decorations", [&](auto& panel) { panel.show(decoration); });
    }

    tour.closePanels();
    tour.reach("expansion", "tap-object statue");
    tour.reach("floors", "tap-text 更换地板按钮");
    BVUpgradeSituationVO* situation = copyOf(&model().upgradeSituation);
    // Holds the variable by reference, so after the second copy below it shows that one.
    const auto showSituation = [&](auto& panel) { panel.showUpgradeSituation(situation); };
    situation->canUpgrade = true;
    situation->ratio = 1;
    // Sets all conditions as met on the copy, whatever the restaurant has really reached.
    situation->done = situation->needed;
    situation->text = model().getUpgradeAcquired(model().level);
    tour.open<UIUpgrade>("expansion-ready", showSituation);

    const int level = std::exchange(model().level, kTopLevel);
    // Called for what it does to the model and not for its answer: it works out upgradeSituation
    // for the level just set, and the copy is taken afterwards. The real level returns once the
    // panel has been seen.
    model().canUpgradeRestaurant();
    situation = copyOf(&model().upgradeSituation);
    tour.open<UIUpgrade>("expansion-top", showSituation);
    model().level = level;
}

// Makes up eight minutes of history. Each one spends 2,000,000 and then earns 300,000, 400,000 or
// 500,000 in turn, so the chart gets uneven values. In all, the cash falls by 12,900,000, which
// the 99,999,999 of the cover's script can bear.
void visitIncome(Tour& tour) {
    constexpr int kChartedMinutes = 8;
    for (int minute = 0; minute < kChartedMinutes; ++minute) {
        // Spending and earning are set one after the other, so the model sees a fall and a rise. A
        // single call would show it only the difference.
        model().setCash(model().cash - 2'000'000);
        model().setCash(model().cash + 100'000 * (3 + minute % 3));
        model().refreshIncomeHistory();
    }
    tour.open("income", make_auto<UIIncomeStatisticPanel>());
    tour.reach("income-offline", "tap-text 离线收益tab_title");
    tour.rotate(tour.texts(R"(离线收益面板小提示\d)"));

    // With no customers the page has nobody to list. Going to the other tab and back makes the
    // panel show the page anew, and the customers return to the model afterwards.
    const auto customers = std::exchange(model().customers, {});
    tour.reach("income-nobody", "tap-text 在线收益tab_title\ntap-text 离线收益tab_title");
    model().customers = customers;
}

}  // namespace

void visitRestaurant(Tour& tour) {
    visitHud(tour);
    visitWarehouse(tour);
    visitLines(tour);
    visitMachines(tour);
    visitCustomers(tour);
    visitHospital(tour);
    visitFurniture(tour);
    visitIncome(tour);
}

}  // namespace tour
