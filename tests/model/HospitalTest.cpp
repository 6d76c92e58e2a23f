/*
 * Takes medical carts through building, upgrading and clearing away, and checks which cart a
 * patient is sent to. Time is simulated by moving a cart's start time back, since the model works
 * out from it how much is left. Restarts show that an upgraded or removed cart is also stored that
 * way.
 */
#include "core/events/CustomerEvents.h"
#include "tests/model/SmallRestaurant.h"

using testing::ElementsAre;
using Hospital = SmallRestaurant;

TEST_F(Hospital, ACartIsBuiltAndUpgradedOneStepAtATime) {
    BVMedicalCartVO* cart = addCart(1001, CartState::NotBuilt);
    // The second order finds the cart already under construction and must not charge again.
    for (const int price : {400, 0}) EXPECT_EQ(cashSpentOn([&] { model.buildMedicalCart(cart); }), price);
    // Building takes 600 seconds, so after 599 the call has to leave the cart as it is.
    cart->buildStartTime = now() - 599;
    model.finishBuildingMedicalCart(cart);
    EXPECT_EQ(cart->buildState, CartState::Building);
    // Leaves 121 seconds, just over one two-minute step, hence the price of 2.
    cart->buildStartTime = now() - 600 + 121;
    EXPECT_EQ(renqiSpentOn([&] { model.finishBuildingMedicalCartOil(cart); }), 2);
    EXPECT_TRUE(cart->idle);

    std::vector<int> upgraded;
    listeners.on(N_MODEL_FINISH_UPGRADE_MEDICAL_CART, [&](int id) { upgraded.push_back(id); });
    EXPECT_EQ(cashSpentOn([&] { model.upgradeMedicalCart(cart); }), 800);
    model.finishUpgradeMedicalCart(cart);
    // The repeated call must not climb another level or notify twice.
    model.finishUpgradeMedicalCart(cart);
    EXPECT_THAT(upgraded, ElementsAre(1002));

    restart();
    EXPECT_THAT(model.getMedicalCartMap(), ElementsAre(testing::Key(1002)));
    EXPECT_EQ(model.getMedicalCartByKind(1)->buildState, CartState::Built);

    model.cleanHostipalData();
    restart();
    EXPECT_THAT(model.getMedicalCartList(), testing::IsEmpty());
}

TEST_F(Hospital, ThePatientGoesToTheLeastLoadedCartThatTreatsIt) {
    BVMedicalCartVO* slow = addCart(1001, CartState::Upgrading);
    BVMedicalCartVO* quick = addCart(2001, CartState::Building);
    BVCustomerVO patient;
    patient.sickType = 5;
    EXPECT_EQ(model.selectMedicalCartFor(&patient).cart, nullptr);

    quick->buildState = CartState::Built;
    // Only the lengths of the queues matter: 1 against 2 sends the patient to `slow`, which goes
    // on treating during its upgrade.
    slow->queue.resize(1);
    quick->queue.resize(2);
    patient.sickType = 4;
    const auto choice = model.selectMedicalCartFor(&patient);
    EXPECT_EQ(choice.cart, slow);
    EXPECT_TRUE(choice.several);
    // The queues are unchanged, so the id alone turns the choice.
    patient.id = 1;
    EXPECT_EQ(model.selectMedicalCartFor(&patient).cart, quick) << "the first patient now counts";
}
