/*
 * Checks the sheets of the restaurant's world against the balance tables, so that a customer,
 * cart, machine, sauce or visitor listed there has its pictures. The fixture reads the tables
 * before each test; the test then loads the sheets it is about and walks the matching table,
 * passing each resource name through the name helpers to the checks of Sheets. Things that no
 * table lists are named by hand. The carts are checked twice, against a full and a reduced set of
 * sheets.
 */
#include "model/GameTables.h"
#include "tests/art/Sheets.h"

namespace {

using R = BVResUtil;

class WorldFrames : public Sheets {
protected:
    // Reads only the tables. Sheets are left to each test, because the two sets of carts answer to
    // the same frame names.
    void SetUp() override { tables.loadBalance(); }

    static void expectBody(const std::string& prefix) {
        expectFrame(R::getBodyInitFrameName(prefix));
        expectFrame(R::getCustomerIconFrame(prefix));
        // One direction for each side of the body is enough: the left and right of a side share
        // their frames.
        for (const eDirection direction : {DIR_UP_RIGHT, DIR_DOWN_LEFT}) {
            for (const ePeopleAct act : {ACT_IDLE, ACT_WALK, ACT_WALK_TRAY, ACT_IDLE_TRAY}) {
                // The name of the first frame serves as the label in messages. A walk needs a
                // count of three pictures, while standing may be a single still one.
                expectPlays(R::getBodyAnim(prefix, direction, act),
                            R::getBodyAnimFrameByIndex(prefix, direction, act, 0),
                            act == ACT_WALK || act == ACT_WALK_TRAY ? 3 : 1);
            }
        }
    }

    // Where the cart's idle picture lies in its texture, which is what tells two carts apart
    // below.
    static stage::Rect idlePicture(const std::string& cart) {
        return stage::SpriteFrame::named(R::getMedicalCartInitFrameName(cart, "idle"))->textureRect();
    }

    void expectCarts() const {
        // With an empty table the loop would pass without checking anything.
        ASSERT_FALSE(tables.medicalCartKinds.empty());
        for (const auto& [id, cart] : tables.medicalCartKinds) {
            expectFrame(R::getMedicalCartInitFrameName(cart.resId, "idle"));
            expectFrame(R::getMedicalCartAnimBelowPartInitFrame(cart.resId, 0));
            // Part 0 is asked for as a still frame above; part 1 has to move.
            expectPlays(R::getMedicalCartAnimBelowPart(cart.resId, 1), cart.resId);
            // An upgrade has the next id, so 2001 is compared with 2002. The last of a row has no
            // successor in the table and is skipped.
            if (const auto next = tables.medicalCartKinds.find(id + 1); next != tables.medicalCartKinds.end()) {
                EXPECT_NE(idlePicture(cart.resId), idlePicture(next->second.resId)) << id << " looks like its upgrade";
            }
            // Whole division leaves the thousands: 5003 gives 5. Carts of kinds 1 and 5 are not
            // asked for a "work_above" animation.
            const int kind = id / 1000;
            if (kind != 1 && kind != 5) expectPlays(R::getMedicalCartAnim(cart.resId, "work_above"), cart.resId);
        }
        expectFrame(R::getMedicalCartUpgradeInitFrameName("bottom"));
        expectFrame(R::getParkingArrowFirstFrame());
        EXPECT_PLAYS(getMedicalCartUpgradeAnim("above"));
        EXPECT_PLAYS(getMedicalCartCaseAnim());
        EXPECT_PLAYS(getDroneGoUpAnim());
        EXPECT_PLAYS(getDroneGoDownAnim());
        EXPECT_PLAYS(getParkingArrowAnimate());
    }

    // Filled afresh for each test by SetUp.
    GameTables tables;
};

TEST_F(WorldFrames, EveryCustomerStandsAndWalksBothWaysWithAndWithoutTray) {
    load("roles%d.plist", 1, 5);
    ASSERT_FALSE(tables.customerKinds.empty());
    // The key goes unused; the pictures hang on the kind's resource name.
    for (const auto& [id, kind] : tables.customerKinds) expectBody(kind.resId);
    EXPECT_PLAYS(getExplodeEffectAnim());
    EXPECT_PLAYS(getHPSEffectAnim());
}

TEST_F(WorldFrames, StaffAndVisitorsAreDrawn) {
    load("roles%d.plist", 1, 5);
    expectBody("npc_ad");
    expectBody("npc1/npc1.0");
    ASSERT_FALSE(tables.npcDialogAmounts.empty());
    // Only the name matters here; the amount of dialog has no bearing on the pictures.
    for (const auto& [name, lines] : tables.npcDialogAmounts) {
        expectFrame(R::getBuffNpcFrame(name));
        expectPlays(R::getBuffNpcAnim(name), name);
    }
    // The doubled size is asked for with this one visitor only, both still and moving.
    expectFrame(R::getBuffNpcFrame_x2("lobbymanager"));
    expectFrame(R::getStaticCashierFrame());
    for (const char* name : {"portrait_positive", "portrait_nagetive", "portrait_tvMan"}) expectFrame(name);
    EXPECT_PLAYS(getBuffNpcAnim_x2("lobbymanager"));
    EXPECT_PLAYS(getCashierAnim());
    EXPECT_PLAYS(getCashierSpeedUpAnim());
    EXPECT_PLAYS(getMissionNpcAnim());
    EXPECT_PLAYS(getCameraManAnim());
    EXPECT_PLAYS(getMPGNPCAnim());
}

TEST_F(WorldFrames, EveryMachineWorksAndItsProductHasAnIcon) {
    load("sceneobj%d.plist", 1, 2);
    ASSERT_FALSE(tables.sauceKinds.empty());
    for (const BVDetailedFoodMachineVO* machine : tables.machineKindList) {
        expectFrame(R::getFoodMachineInitFrame(machine->resId));
        expectFrame(R::getFoodInitFrame(machine->foodResId));
        // Asks for a count of three pictures, more than the usual two, so a machine that merely
        // blinks between two frames fails.
        expectPlays(R::getFoodMachineAnim(machine->resId, MACHINE_ACT_WORKING, false), machine->resId, 3);
    }
    // The table's key is itself the start of the frame's name, with "_x2" added.
    for (const auto& [name, sauce] : tables.sauceKinds) expectFrame(name + "_x2");
}

TEST_F(WorldFrames, LinesSlotsAndBuildingsAreDrawn) {
    load("sceneobj%d.plist", 1, 2);
    for (const std::string& name :
         {R::getStaticCheckoutFrame(), R::getNewLineInitFrame(), R::getStaticPantryFrame(),
          R::getStaticPantryUnavaiFrame(), R::getMachineLockedSlot(), R::getMachineSlot(), R::getSlotHighLightFrame(),
          R::getManufacturerInitFrame(), R::getTeleHeadFirstFrameName()}) {
        expectFrame(name);
    }
    for (const char* name :
         {"plate", "shadow_machines", "manufacturer_pillar", "WareHouse1.0_00", "telephonebooth_arrival",
          "telephonebooth_opened", "telephonebooth_breathlight", "tele_head_num_colon"}) {
        expectFrame(name);
    }
    // The progress displays go up to 10, so they have eleven pictures. Slots and the booth's clock
    // have single digits, and the remainder turns 10 back into 0, which is merely checked twice.
    for (int digit = 0; digit <= 10; ++digit) {
        expectFrame(R::getDigit4LineProgress(digit));
        expectFrame(R::getDigit4MachineProgress(digit));
        expectFrame(R::getDigit4Slot(digit % 10));
        expectFrame(stage::format("tele_head_num_%d", digit % 10));
    }
    EXPECT_PLAYS(getCheckoutFinishAnim());
    EXPECT_PLAYS(getPantryAnim());
    EXPECT_PLAYS(getSlotFinishAnim());
    EXPECT_PLAYS(getSlotHighLightSpawnAnim());
    EXPECT_PLAYS(getSlotHighLightLoopAnim());
    EXPECT_PLAYS(getManufacturerAnim(MANUFACTURER_APPEARING));
    EXPECT_PLAYS(getManufacturerAnim(MANUFACTURER_BUILDING));
    EXPECT_PLAYS(getManufacturerAnim(MANUFACTURER_FINISHING));
    EXPECT_PLAYS(getTeleportAnim());
    EXPECT_PLAYS(getTeleHeadAnim());
    EXPECT_PLAYS(getBoothAriseAnim());
    EXPECT_PLAYS(getBoothWorkingAnim());
}

TEST_F(WorldFrames, WhicheverVehicleIsDrawnDrivesBothWays) {
    load("sceneobj%d.plist", 3, 4);
    expectFrame(R::getVehicleInitFrame());
    // The helper takes a direction but no vehicle, so one call would test only the vehicle that it
    // happened to draw. Repeating it makes it likely that the others come up too.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_PLAYS(getVehicleAnim(DIR_UP_LEFT));
        EXPECT_PLAYS(getVehicleAnim(DIR_DOWN_RIGHT));
    }
}

// Loads hostipal_0 to hostipal_4. Both sets must answer to the same names, as the same checks run
// on each.
TEST_F(WorldFrames, TheFullSetHoldsEveryCart) {
    load("hostipal_%d.plist", 0, 4);
    expectCarts();
}

TEST_F(WorldFrames, TheReducedSetHoldsEveryCart) {
    // One sheet fewer than the full set, with nothing left out.
    load("hostipal_lower_%d.plist", 0, 3);
    expectCarts();
}

}  // namespace
