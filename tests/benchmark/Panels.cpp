/*
 * Builds a list of named recipes for panels, each filled with records of the running game. Calling
 * panels() looks up the shared records and stores them in closures, but creates no panel; that
 * happens each time a recipe's `make` is called. Panels whose constructor takes all they need go
 * through made(), those that are given their record afterwards through filled(). The closures hold
 * plain pointers into the model and the scene, so the list must be used while that game is running
 * and those records exist.
 */
#include "tests/benchmark/Panels.h"

#include "boardgame/UIMonopolyGameEntriesPanel.h"
#include "boardgame/UITicketsSpecPanel.h"
#include "core/Lifetime.h"
#include "model/BVDailyRewardVO.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICustomerInfoPanel.h"
#include "panels/restaurant/UICustomerResShopPanel.h"
#include "panels/restaurant/UICustomerSpecPanel.h"
#include "panels/restaurant/UIDecorationPanel.h"
#include "panels/restaurant/UIIncomeStatisticPanel.h"
#include "panels/restaurant/UILineFoodInfoPanel.h"
#include "panels/restaurant/UILineInfoPanel.h"
#include "panels/restaurant/UILineNewPanel.h"
#include "panels/restaurant/UIMachineInfoPanel.h"
#include "panels/restaurant/UIMachineSetupPanel.h"
#include "panels/restaurant/UIMachineSlotPanel.h"
#include "panels/restaurant/UIMedicalCartInfoPanel.h"
#include "panels/restaurant/UIPopulationStatusPanel.h"
#include "panels/restaurant/UIUnavalibleFoodPanel.h"
#include "panels/restaurant/UIUpgrade.h"
#include "panels/restaurant/UIWareHousePanel.h"
#include "panels/shop/UIClaimGiftCodePanel.h"
#include "panels/shop/UIDailyClaimPanel.h"
#include "panels/shop/UIInsufficientPromoptionPanel.h"
#include "panels/shop/UILoginPanel.h"
#include "panels/shop/UIMenuPanel.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UIOfflineReport.h"
#include "panels/shop/UIOilSpecPanel.h"
#include "panels/shop/UITaskDetailPanel.h"
#include "tests/playtest/Screen.h"
#include "world/VWDecoration.h"

namespace benchmark {
namespace {

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// The closure copies the arguments and passes them to the constructor at every call, so one recipe
// can make several panels. A pointer is copied as a pointer: what it points to must outlive the
// recipe.
template <class Type, class... Arguments>
Panel made(const char* name, Arguments... arguments) {
    return {name, [=] { return make_auto<Type>(arguments...); }};
}

// For panels that are constructed empty. `fill` runs on the new panel before it is handed out, so
// the caller never gets one without its record, and the filling counts as part of making it.
template <class Type, class Fill>
Panel filled(const char* name, Fill fill) {
    return {name, [=] {
                auto* panel = make_auto<Type>();
                fill(*panel);
                return panel;
            }};
}

// Takes the first decoration on the screen that has an entry in the price table. Finding none is
// an error, so the benchmark cannot quietly leave that panel out.
VWDecoration* decorationOnSale() {
    for (VWDecoration* decoration : playtest::shown<VWDecoration>()) {
        if (model().tables.decorationPrices.contains(decoration->decorationVO->resId)) return decoration;
    }
    throw std::logic_error("No decoration can be bought");
}

}  // namespace

std::vector<Panel> panels() {
    // Static because the recipe for the daily rewards keeps its address and uses it after this
    // function has returned.
    static const BVDailyRewardVO week{{5, 10, 15, 20, 30, 50, 100}, {true, true, false, false, false, false, false}, 2};
    // These records are looked up once, now. Lambdas that call model() themselves, such as the one
    // for recruits, read it only when their panel is made.
    BVLineVO* line = model().getLine(0);
    // The first slot of the first line must hold a machine, because its detailedId is read on the
    // next line.
    BVFoodMachineVO* machine = model().getMachineBySlotId(0, 0);
    const auto* nextMachine = model().machineNextLevel(machine->detailedId);
    BVCustomerVO* customer = model().getAllCustomerInfo().at(0);
    VWDecoration* decoration = decorationOnSale();
    // The answer is dropped; the call is made for its effect on the model, ahead of the expansion
    // panel, which is given `upgradeSituation`.
    model().canUpgradeRestaurant();
    return {
        filled<UILineInfoPanel>("line", [=](auto& panel) { panel.setLineVO(line); }),
        made<UILineFoodInfoPanel>("line's menu", 0),
        filled<UILineNewPanel>("new line", [](auto& panel) { panel.setLineVO(&model().tables.linePlaces.back()); }),
        filled<UIMachineSlotPanel>("new slot", [=](auto& panel) { panel.setSlotVO(line); }),
        filled<UIMachineInfoPanel>("machine", [=](auto& panel) { panel.setMachineVO(machine, nextMachine); }),
        filled<UIMachineSetupPanel>("new machine", [](auto& panel) { panel.setLineX(1, 1); }),
        made<UIUnavalibleFoodPanel>("dishes", std::vector{14005, 11001, 13005}, 14005),
        filled<UICustomerInfoPanel>("customer", [=](auto& panel) { panel.setCustomerVO(customer); }),
        made<UIPopulationStatusPanel>("population"),
        filled<UICustomerResShopPanel>("booth", [](auto& panel) { panel.toShelf(false); }),
        filled<UICustomerSpecPanel>("recruit", [](auto& panel) { panel.setCustomerVO(model().recruitList.at(0)); }),
        made<UIMedicalCartInfoPanel>("cart", model().getMedicalCartByKind(1)),
        filled<UIDecorationPanel>("decorations", [=](auto& panel) { panel.show(decoration); }),
        filled<UIUpgrade>("expansion", [](auto& panel) { panel.showUpgradeSituation(&model().upgradeSituation); }),
        filled<UIWareHousePanel>("warehouse", [](auto& panel) { panel.setVO(&model().wareHouse); }),
        made<UIIncomeStatisticPanel>("income"),
        made<UINewIAPPanel>("shop"),
        made<UIInsufficientPromoptionPanel>("short of cash", "cash", 99'999'999),
        made<UIOilSpecPanel>("essence"),
        made<UIDailyClaimPanel>("daily rewards", &week),
        made<UIClaimGiftCodePanel>("gift code"),
        made<UIOfflineReport>("offline report"),
        made<UITaskDetailPanel>("tasks"),
        made<UIMenuPanel>("settings"),
        made<UILoginPanel>("login"),
        made<UITicketsSpecPanel>("tickets"),
        made<UIMonopolyGameEntriesPanel>("trips"),
    };
}

}  // namespace benchmark
