/*
 * Covers what the restaurant's money buys: lines, slots, machines and their upgrades, and how all
 * of it survives a restart. The tests call the model or emit the UI's notifications, and measure
 * each step by the cash or renqi it took. A machine is set up, built and then confirmed, and only
 * the confirmation makes its food available. The last tests write odd rows straight into the
 * store, or make paying or storing impossible, and check that the model neither loses rows nor
 * keeps half a purchase.
 */
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "model/rule.h"
#include "tests/model/SmallRestaurant.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Machines = SmallRestaurant;
using Lines = SmallRestaurant;

TEST_F(Lines, SlotsCost100To500AndSurviveARestart) {
    // The sixth attempt costs nothing because a line ends at five slots. The five prices add up to
    // the 1500 checked after the restart.
    for (const int price : {100, 200, 300, 400, 500, 0}) EXPECT_EQ(cashSpentOn([&] { model.lineSlotSetup(0); }), price);
    restart();
    EXPECT_EQ(model.getLine(0)->numSlots, 5);
    EXPECT_EQ(model.cash, 30000 - 1500);
}

TEST_F(Lines, TheNextNeedsTheNewestConfirmedAndRoomAtThisLevel) {
    EXPECT_EQ(cashSpentOn([&] { model.lineSetup(); }), 500);
    model.level = 2;
    // There is room at level 2, but the line just bought has not been confirmed, and that blocks
    // the next one.
    EXPECT_EQ(model.lineSetup(), nullptr);
    emit(N_UI_CONFIRM_FINISH_LINE, 1);
    model.level = 1;
    // Now the line is confirmed, but level 1 has no room for a third.
    EXPECT_EQ(model.getNextNewLineX(), -1);
    model.level = 3;
    ASSERT_NE(model.lineSetup(), nullptr);
    emit(N_UI_CONFIRM_FINISH_LINE, 2);
    EXPECT_EQ(model.getNextNewLineX(), -1) << "no place is left";
    restart();
    EXPECT_EQ(model.getLineCount(), 3);
}

TEST_F(Lines, ALineBeyondThePlacesIsSkippedWithItsMachines) {
    addMachine(0, 1001);
    // Written straight into the store, since buying would not give a line without a place.
    model.insertRow("line", {{"lineX", 5}, {"numSlots", 1}});
    model.insertRow("foodmachine", {{"detailedId", 1001}, {"lineX", 5}, {"slotY", 0}});
    restart();
    EXPECT_EQ(model.getLine(5), nullptr);
    EXPECT_EQ(model.getMachineBySlotId(5, 0), nullptr);
    EXPECT_EQ(model.getCustomerCapacity(), 5);
}

TEST_F(Lines, MachinesStandBehindTheirCheckoutOrBesideTheSauceStart) {
    const BVFoodMachineVO* sauce = addMachine(kSauceLineX, 100001);
    addMachine(0, 1001);
    const BVFoodMachineVO* food = addMachine(0, 2001);
    BVMapMetaVO meta;
    meta.sauceStartPoint = {50, 60};
    model.mapMetaVO = &meta;
    rule::configLines({{10, 40}});
    // Positions are worked out from the map and the line places, so both are set first. The second
    // machine of the line at 10, 40 lands at +1, -12, and the sauce machine at +4, -5 from its
    // start point.
    model.calcTilePosAll();
    EXPECT_EQ(std::pair(food->tileX, food->tileY), std::pair(11.0f, 28.0f));
    EXPECT_EQ(std::pair(sauce->tileX, sauce->tileY), std::pair(54.0f, 55.0f));
}

TEST_F(Machines, ServeOnceConfirmedAndKeepTheOldLevelDuringAnUpgrade) {
    BVFoodMachineVO* machine = model.machineSetup(0, 0, 1001);
    // A machine under construction serves nobody and adds no capacity until it is confirmed.
    EXPECT_FALSE(model.isFoodAvaliable(1001));
    EXPECT_EQ(model.getCustomerCapacity(), 0);
    model.machineFinishConfirm(machine);

    EXPECT_EQ(cashSpentOn([&] { model.machineUpgrade(machine); }), 300);
    restart();
    machine = model.getMachineBySlotId(0, 0);
    // During the upgrade the line goes on offering the old level, even after a restart.
    EXPECT_THAT(model.getLine(0)->foods, ElementsAre(1001));
    EXPECT_EQ(model.getCustomerCapacity(), 5);
    EXPECT_EQ(model.getMachineLevelCount(), 1);
    EXPECT_EQ(model.getWorkingMachineCount(), 2);
    // 100 for the machine and 300 for the upgrade.
    EXPECT_EQ(model.cash, 30000 - 400) << "the charge is stored with the upgrade";
    EXPECT_EQ(model.getExtValue(ext::kMachineSpending, std::to_string(machine->id)), 400);

    model.machineFinishConfirm(machine);
    // The new level does not take the old food away: 1002 also answers for 1001.
    EXPECT_TRUE(model.isFoodAvaliable(1001));
    EXPECT_TRUE(model.isFoodAvaliable(1002));
}

TEST_F(Machines, FinishingWith121SecondsLeftCostsTwoRenqi) {
    BVFoodMachineVO* machine = model.machineSetup(0, 0, 1001);
    // Building takes 1000 seconds, so this start leaves 121, which is one second into the second
    // two-minute step.
    machine->buildStartTimeStamp = now() - 1000 + 121;
    EXPECT_EQ(renqiSpentOn([&] { emit(N_UI_INSTANT_FINISH_MACHINE, machine->id); }), 2);
    // The machine is already finished, so a second tap is free.
    EXPECT_EQ(renqiSpentOn([&] { emit(N_UI_INSTANT_FINISH_MACHINE, machine->id); }), 0);
}

TEST_F(Machines, TheTopLevelOnlyAlertsAndSellsOnceForAQuarter) {
    BVFoodMachineVO* machine = addMachine(0, 1003);
    listenTo(N_ALERT_BOX, N_MODEL_MACHINE_UPGRADING, N_MODEL_MACHINE_REMOVED);
    EXPECT_EQ(cashSpentOn([&] { model.machineUpgrade(machine); }), 0);
    // Income shows as negative spending. 350 is a quarter of 1400.
    EXPECT_EQ(cashSpentOn([&] { model.machineResell(machine); }), -350);
    // Selling the same machine again must pay nothing, and the list below holds just one removal.
    EXPECT_EQ(cashSpentOn([&] { model.machineResell(machine); }), 0);
    EXPECT_THAT(heard, ElementsAre("N_ALERT_BOX", "N_MODEL_MACHINE_REMOVED"));
    EXPECT_FALSE(model.isFoodAvaliable(1001));
    restart();
    EXPECT_THAT(model.machines, IsEmpty());
    EXPECT_EQ(model.cash, 30350);
}

TEST_F(Machines, StaffAndVipsCutPricesAndBuildTimes) {
    addMachine(0, 3001);
    // Type 8 comes twice, so the prices below also settle how a repeated VIP counts.
    for (const int vipType : {6, 8, 8, 14}) addCustomer(1001, vipType);
    model.activeNpc("scientist");
    EXPECT_EQ(model.getMachineBuildPrice(model.tables.machineKind(2001)), 1891);
    EXPECT_EQ(model.buffedSlotUnlockPrice(2, 0), 250);
    // The same machine takes 1000 seconds without helpers.
    EXPECT_EQ(model.machineSetup(0, 1, 1001)->buildEndTime(), now() + 400);
}

TEST_F(Machines, AnAdShortensOnlyTheUpgradeThatItWasOfferedFor) {
    BVFoodMachineVO* machine = addMachine(0, 1001);
    model.machineUpgrade(machine);
    // The reward is kept and called again later, as when an ad ends after the player has moved on.
    const std::function<void()> reward = model.adRewardForUpgrade(*machine, 300);
    reward();
    // Moving the start 600 seconds back brings the end nearer by as much.
    EXPECT_EQ(machine->buildStartTimeStamp, now() - 600);

    listenTo(N_MODEL_MACHINE_INSTANT_FINISH);
    model.machineFinishConfirm(machine);
    reward();
    // After the confirmation there is nothing left to shorten, and the start time must stay 0.
    EXPECT_EQ(machine->buildStartTimeStamp, 0);
    model.machineUpgrade(machine);
    // A later upgrade of the same machine is not the one that the ad was offered for, and after
    // the sale the machine is gone. Neither call may finish anything.
    reward();
    model.machineResell(machine);
    reward();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Machines, OneTapTakesAnEmptySlotBeforeItBuysOne) {
    addLines(1);
    addMachine(0, 1001);
    model.lineSlotSetup(1);
    const BVDetailedFoodMachineVO* kind = model.tables.machineKind(3001);
    EXPECT_EQ(model.getPriceForNewSlot(), 0);
    EXPECT_EQ(model.buildMachineBuyOneBtn(kind)->lineX, 1);

    // Every slot is taken now, so the price is that of a line's second slot.
    EXPECT_EQ(model.getPriceForNewSlot(), 200);
    model.cash = 199;
    EXPECT_EQ(cashSpentOn([&] { model.buildMachineBuyOneBtn(kind); }), 0);
    model.cash = 210;
    // 200 for the slot and 10 for the machine, charged together; with 199 neither was bought.
    EXPECT_EQ(cashSpentOn([&] { model.buildMachineBuyOneBtn(kind); }), 210);

    model.machineResell(model.getMachineBySlotId(0, 0));
    model.machineResell(model.getMachineBySlotId(1, 0));
    // With both first slots cleared, the search has to go on past an empty slot to find the
    // remaining machine.
    EXPECT_TRUE(model.isMachineBuilding(3001)) << "it stands behind an empty slot";
}

TEST_F(SmallRestaurant, RowsOfUnknownKindsAreSkippedAndKept) {
    model.insertRow("foodmachine", {{"detailedId", 77001}, {"lineX", 0}, {"slotY", 0}});
    model.insertRow("foodmachine", {{"detailedId", 10002}, {"lineX", -1}, {"slotY", 0}});
    model.insertRow("line", {{"lineX", 9}});
    model.insertRow("customer", {{"detailedId", 77001}});
    model.insertRow("customerres", {{"detailedId", 77001}});
    model.insertRow("medicalCart", {{"id", 77001}, {"buildState", 2}});
    restart();
    // Loading the recruits adds rows of its own: ten offers beside the unknown one make the 11
    // expected below.
    model.loadCustomerResList();
    addCart(1001);

    ASSERT_EQ(model.machines.size(), 1);
    EXPECT_EQ(model.getMachineBySlotId(kSauceLineX, 0)->detailedId, 100002) << "renumbered from an early save";
    EXPECT_EQ(model.getLineCount(), 1);
    EXPECT_THAT(model.customers, IsEmpty());
    EXPECT_EQ(model.getMedicalCartList().size(), 1);
    // The unknown rows are counted in the store because the model shows only what it understood; a
    // save with kinds from other data must not lose them.
    const std::pair<const char*, std::size_t> rows[] = {
        {"foodmachine", 2}, {"line", 2}, {"customer", 1}, {"customerres", 11}, {"medicalCart", 2}};
    for (const auto& [table, count] : rows) EXPECT_EQ(model.selectRows(table).size(), count) << table;
}

TEST_F(SmallRestaurant, NumbersBeyondTheDataAreSkippedOrBroughtWithinIt) {
    addMachine(0, 1001);
    model.insertRow("foodmachine", {{"detailedId", 1099}, {"lineX", 0}, {"slotY", 1}});
    model.insertRow("foodmachine", {{"detailedId", 1002}, {"lineX", 0}, {"slotY", 2147483647}});
    model.insertRow("foodmachine", {{"detailedId", 1002}, {"lineX", 0}, {"slotY", -1}});
    model.insertRow("line", {{"lineX", 1}, {"numSlots", 2147483647}});
    // A level of 99 comes back as 3, the highest in these tables, and a debt of 5 as 0.
    model.updateRow("resturant", 1, {{"level", 99}, {"cash", "-5"}, {"customerResShopExtraCapacity", 2147483647}});
    restart();

    ASSERT_EQ(model.machines.size(), 1) << "a level beyond its kind's top, and slots that no line has";
    EXPECT_EQ(model.getMachineBySlotId(0, 0)->detailedId, 1001);
    EXPECT_EQ(model.getLine(1)->numSlots, kSlotsPerLine);
    EXPECT_EQ(model.level, 3);
    EXPECT_EQ(model.cash, 0);
    // The three rows that were skipped are still stored beside the good one.
    EXPECT_EQ(model.selectRows("foodmachine").size(), 4);

    model.renqi = 100;
    model.buyCustomerResShopCapacity(1);
    // Adding to the largest int would overflow, so the capacity stays where it is.
    EXPECT_EQ(model.customerResShopExtraCapacity, 2147483647) << "saturated";
}

TEST_F(SmallRestaurant, APurchaseThatCannotBePaidOrStoredChangesNothing) {
    BVFoodMachineVO* machine = addMachine(0, 1001);
    addMachine(kSauceLineX, 100001);
    BVCustomerVO* customer = addCustomer(1001);
    BVMedicalCartVO* cart = addCart(1001, CartState::NotBuilt);
    // Fills recruitList, whose first entry is expelled and bought below.
    model.loadCustomerResList();
    // Collects everything that the purchases below could change, so that one comparison finds a
    // half-done one. A purchase added to expectAllRefused() needs its field here too.
    const auto state = [&] {
        return std::tuple(model.cash, model.renqi, model.getLine(0)->numSlots, model.getLineCount(),
                          model.machines.size(), machine->detailedId, model.wareHouse.locked, model.wareHouse.capacity,
                          model.getUnlockedStackNumByLineX(0), model.isSauceMachineSpeedUp(0), model.recruitList,
                          model.customers, cart->buildState);
    };
    const auto expectAllRefused = [&] {
        const auto before = state();
        model.lineSlotSetup(0);
        model.lineSetup();
        model.machineSetup(0, 1, 2001);
        model.machineUpgrade(machine);
        model.unlockWareHouse();
        model.unlockOneMoreStackInWareHouse();
        model.unlockOneMoreStackByLineX(0);
        model.speedUpSauceMachine(0);
        model.customerExpel(model.recruitList[0]);
        model.buyCustomerResShopCapacity(1);
        model.customerBuy(model.recruitList[0], false);
        // This one belongs among the purchases because selling a sick customer costs a fee.
        model.customerSickSell(customer);
        model.buildMedicalCart(cart);
        EXPECT_EQ(state(), before);
    };
    // One unit of each currency is too little for any of these prices.
    model.cash = model.renqi = 1;
    expectAllRefused();
    // With plenty of money the prices are no longer a reason to refuse, so what follows tests the
    // storing alone: a purchase that cannot be written must leave memory as it was.
    makeRich();
    model.writesSuspended = true;
    expectAllRefused();
}
