// Moves a customer along its road. The model decides, the world's objects walk; these handlers join the two.
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "engine/base/Random.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/UISyncScene.h"
#include "world/UTShadowManager.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWTeleportBooth.h"

namespace {

// Carries a customer through a visit by answering the model's events with steps of the matching
// object in the world. Shopping chooses the lines that cover the missing foods and stores them as
// the record's route; queue and order then work on the current line, and the payment handler
// shortens the route. A customer no line can serve turns angry and walks on. Feeding, sale,
// hospital and departure close the road. The record holds the state that these steps share, while
// the customer object only walks, talks and shows moods.
enum TalkTiming { kTalkHungry = 1, kTalkAngry = 2, kTalkSold = 3, kTalkFed = 4 };

constexpr float kComplaintChance = 0.3f;
constexpr float kLongestComplaintDelay = 3;

// The words depend on the customer's type, level and the moment; only angry talk sets the last
// flag of the bubble.
void say(VWCustomer& customer, TalkTiming timing) {
    const BVDetailedCustomerVO* kind = customer.customerVO->detailed;
    const std::string text = BVGameModel::getInstance()->pickDCustomerTalk(kind->type, kind->level, timing);
    customer.headChat(text, false, timing == kTalkAngry);
}

}  // namespace

void BVSceneMediator::listenToCustomers() {
    using Self = BVSceneMediator;
    // The handler is skipped for a customer who is not in the world.
    const auto onCustomer = [this](const auto& event, void (Self::*handler)(VWCustomer&, BVCustomerVO&)) {
        // The handler is captured by value, because the enclosing lambda has long returned when
        // the event arrives.
        listeners_.on(event, [this, handler](BVCustomerVO* record) {
            VWCustomer* customer = record ? scene_->getCustomerById(record->id) : nullptr;
            if (customer) (this->*handler)(*customer, *record);
        });
    };
    // A newcomer has no object in the world yet, so this event cannot go through onCustomer, which
    // would drop it.
    listeners_.on(N_MODEL_CUSTOMER_SPAWN, this, &Self::onCustomerSpawn);
    onCustomer(N_MODEL_CUSTOMER_SHOPPING, &Self::onCustomerBeginShopping);
    onCustomer(N_MODEL_CUSTOMER_QUEUE, &Self::onCustomerGotoQueue);
    onCustomer(N_MODEL_CUSTOMER_ANGRY, &Self::onCustomerAngry);
    onCustomer(N_CUSTOMER_ORDER, &Self::onCustomerOrder);
    onCustomer(N_CHECKOUT_ORDERED, &Self::onCheckoutOrdered);
    listeners_.on(N_MODEL_CHECKOUT_SPEEDUP, this, &Self::onCheckoutSpeedUp);
    onCustomer(N_CUSTOMER_PAY, &Self::onCustomerPay);
    listeners_.on(N_CUSTOMER_DROP_RENQI, this, &Self::onCustomerDropRenqi);
    onCustomer(N_CUSTOMER_FULL, &Self::onCustomerFull);
    onCustomer(N_MODEL_CUSTOMER_UPGRADED, &Self::onCustomerUpgraded);
    // Both of these events share one handler, so the world shows no difference between them.
    onCustomer(N_MODEL_CUSTOMER_EXPCHANGED, &Self::onCustomerNoUpgrade);
    onCustomer(N_MODEL_CUSTOMER_EXPUNCHANGED, &Self::onCustomerNoUpgrade);
    onCustomer(N_MODEL_CUSTOMER_SOLD, &Self::onCustomerSold);
    onCustomer(N_MODEL_CUSTOMER_SOLD_IN_POPULATION, &Self::onCustomerSoldWithoutFocus);
    onCustomer(N_MODEL_CUSTOMER_EXPLODE2, &Self::onCustomerExplode);
    onCustomer(N_CUSTOMER_LEFT, &Self::onCustomerLeft);
    listeners_.on(N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL, this, &Self::onSendCustomerToHostipal);
}

void BVSceneMediator::onCustomerSpawn(BVCustomerVO* record) {
    scene_->addCustomer(record)->spawnFromTeleportbooth();
    // The booth is optional: without it the customer still appears, only the booth's own effect is
    // left out.
    if (VWTeleportBooth* booth = scene_->map()->teleportBooth) booth->teleportBegin();
}

void BVSceneMediator::onCustomerBeginShopping(VWCustomer& customer, BVCustomerVO& record) {
    const BVGameModel::Lines lines = model_->bestFitLinesFor(record.missingFoods);
    // Cleared before the test, so a customer who finds no line keeps no stale route.
    record.route.clear();
    if (lines.empty()) {
        // The record is changed before the event goes out, so that listeners already see the new
        // mood. With continuing off, the next payment starts with fresh sauce effects.
        record.mood = CustomerMood::Angry;
        record.continuing = false;
        emit(N_MODEL_CUSTOMER_ANGRY, &record);
        return;
    }
    for (const BVLineVO* line : lines) record.route.push_back(line->lineX);
    ++lines.back()->incoming;

    // Equal sizes mean that nothing has been served yet. With three foods wanted and three missing
    // the customer speaks; after a line has served one, two against three keeps them quiet.
    if (record.foodNames.size() == record.missingFoods.size()) say(customer, kTalkHungry);
    customer.showAngryEmoji(false);
    customer.gotoLine();
}

void BVSceneMediator::onCustomerGotoQueue(VWCustomer& customer, BVCustomerVO& record) {
    if (const BVLineVO* line = model_->currentLineOf(&record)) {
        // Places count from 0, so with three in the queue the last one stands at 2.
        customer.gotoQueue(static_cast<int>(line->queue.size()) - 1);
    }
}

void BVSceneMediator::onCustomerAngry(VWCustomer& customer, BVCustomerVO&) {
    // About three in ten complain aloud, each after a delay of their own; the emoji below shows on
    // every angry customer at once.
    if (stage::randomReal() < kComplaintChance) {
        const float delay = stage::randomReal(0, kLongestComplaintDelay);
        customer.scheduleOnce("DelayAngerText", delay, [&customer] { say(customer, kTalkAngry); });
    }
    customer.showAngryEmoji(true);
    // The shadows come from sauces at an earlier payment, and the customer may still wear them
    // when the next line fails.
    UTShadowManager::getInstance()->removeShadowsFrom(&customer);
    customer.gotoNextSight();
}

void BVSceneMediator::onCustomerOrder(VWCustomer&, BVCustomerVO& record) {
    const BVLineVO* line = model_->currentLineOf(&record);
    if (!line) return;
    // All machines of the line start working, whichever foods this customer ordered.
    for (const auto& [id, machine] : scene_->machines()) {
        if (machine->machineVO->lineX == line->lineX) machine->setAct(MACHINE_ACT_WORKING);
    }
    if (VWCheckout* checkout = scene_->getCheckout(line->lineX)) checkout->startOrder(&record);
}

void BVSceneMediator::onCheckoutOrdered(VWCustomer& customer, BVCustomerVO&) {
    customer.payAndTake();
}

void BVSceneMediator::onCheckoutSpeedUp(const BVLineVO* line) {
    if (VWCheckout* checkout = scene_->getCheckout(line->lineX)) checkout->validateOrderClock();
}

void BVSceneMediator::onCustomerFull(VWCustomer& customer, BVCustomerVO&) {
    customer.onStomachFull();
}

void BVSceneMediator::onCustomerUpgraded(VWCustomer& customer, BVCustomerVO&) {
    customer.eatDinner(true);
    say(customer, kTalkFed);
}

void BVSceneMediator::onCustomerNoUpgrade(VWCustomer& customer, BVCustomerVO&) {
    customer.eatDinner(false);
    say(customer, kTalkFed);
}

void BVSceneMediator::onCustomerSold(VWCustomer& customer, BVCustomerVO& record) {
    // The two kinds of sale differ only in the camera, which follows here and stays put there.
    onCustomerSoldWithoutFocus(customer, record);
    scene_->focusAtTile(customer.tilePos.x, customer.tilePos.y, true);
}

void BVSceneMediator::onCustomerSoldWithoutFocus(VWCustomer& customer, BVCustomerVO&) {
    customer.gotoTeleportBooth();
    say(customer, kTalkSold);
}

void BVSceneMediator::onCustomerLeft(VWCustomer&, BVCustomerVO& record) {
    scene_->delCustomer(&record);
}

void BVSceneMediator::onSendCustomerToHostipal(int customerId) {
    BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    // The third step closes only when the second is done, so sending a customer early does not
    // skip ahead in the tutorial.
    if (guide->isGuided("sickCustomer2") && guide->shouldGuide("sickCustomer3")) {
        scene_->overlay()->hideGuideSquare();
        guide->setGuided("sickCustomer3");
    }

    VWCustomer* customer = scene_->getCustomerById(customerId);
    // The customer may be gone or no longer sick when the request arrives; then neither the model
    // nor the world changes.
    if (!customer || customer->getState() != CUSTOMER_SICK) return;
    const BVMedicalCartVO* cart = model_->selectMedicalCartFor(customer->customerVO).cart;
    if (!cart) return UIMain::getInstance()->showAlertLabel(tr("需要先建造医疗车"));
    VWMedicalCart* destination = scene_->getMedicalCartById(cart->id);
    if (!destination) return;
    // Recorded only after the cart has been found in the world too, so the model does not send
    // anyone to a cart they cannot walk to.
    model_->recordCustomerGoToHospital(customerId);
    customer->goToHospital(destination);
}
