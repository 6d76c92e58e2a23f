/*
 * Runs the treatments of a medical cart. checkIfNeedWork takes the customer at the head of the
 * queue, marks the cart as not idle and schedules the end; onCustomerSecured then collects the
 * fee, draws the outcome by chance, frees the cart and moves the queue up. The patient stays at
 * the head of the queue until that moment. Queue, idle flag and build state live in the shared
 * record, the current patient and his start time in this object, and showState redraws the place
 * from both.
 */
#include "world/VWMedicalCart.h"

#include <algorithm>
#include <cmath>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIMedicalCartBuildPanel.h"
#include "panels/restaurant/UIMedicalCartInfoPanel.h"
#include "panels/restaurant/UIMedicalCartProgressPanel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/UISyncScene.h"
#include "world/VWCustomer.h"

using namespace stage;

namespace {

constexpr int kQueueRowWidth = 4;
constexpr const char* kTreatmentKey = "onCustomerSecured";
constexpr int kSilentKind = 1;
constexpr int kSayingsPerKind = 10;

std::int64_t now() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

// Rows count from 0, so places 4 to 7 stand on the first returning row.
bool isOnReturningRow(int place) {
    return place / kQueueRowWidth % 2 == 1;
}

UIPanelBase* panelFor(BVMedicalCartVO* cart) {
    if (cart->buildState == CartState::NotBuilt) return make_auto<UIMedicalCartBuildPanel>(cart);
    if (cart->buildState == CartState::Building) return make_auto<UIMedicalCartProgressPanel>(cart);
    return make_auto<UIMedicalCartInfoPanel>(cart);
}

}  // namespace

// The record is kept as a plain pointer and read by nearly every method, so it has to stay valid
// as long as the cart does.
bool VWMedicalCart::init(BVMedicalCartVO* record) {
    cartVO = record;
    initFromTilePos(record->tile, 1, 1);
    showState();
    initEventListeners();
    return true;
}

void VWMedicalCart::initEventListeners() {
    // Builds and upgrades share their handlers, which tell the two apart by the cart's state or
    // level.
    listeners_.on(N_MODEL_START_BUILDING_MEDICAL_CART, this, &VWMedicalCart::onMachineStartBuild);
    listeners_.on(N_MODEL_UPGRADE_MEDICAL_CART, this, &VWMedicalCart::onMachineStartBuild);
    listeners_.on(N_MODEL_FINISH_BUILDING_MEDICAL_CART, this, &VWMedicalCart::onMachineFinishBuilding);
    listeners_.on(N_MODEL_FINISH_UPGRADE_MEDICAL_CART, this, &VWMedicalCart::onMachineFinishBuilding);
}

// ---- Taps ----

bool VWMedicalCart::hitTest(const Vec2& point) {
    return !busy_ && VWObject::hitTest(point);
}

Rect VWMedicalCart::getHitArea() {
    // The hidden status area gives taps the same target in every look. It is made anew by
    // clearPlace, so the place must have been drawn once before this is called.
    return toParentTransform().apply(statusArea_->boundingBox());
}

void VWMedicalCart::handleClick() {
    UIMain::getInstance()->showPanelOnStack(panelFor(cartVO));
    // A panel opened in the middle of a treatment missed the first announcement, so it is repeated
    // with the original start time.
    if (patient_) announcePatient(receivedTime_);
}

// ---- The queue ----

int VWMedicalCart::placeInQueue(const BVCustomerVO* customer) const {
    const auto found = std::ranges::find(cartVO->queue, customer);
    return found == cartVO->queue.end() ? -1 : static_cast<int>(found - cartVO->queue.begin());
}

Vec2 VWMedicalCart::getLinePosInMap(const BVCustomerVO* customer) const {
    const int place = placeInQueue(customer);
    if (place < 0) return {};
    const int along = place % kQueueRowWidth;
    // Odd rows count backwards, which keeps neighbours in the queue on neighbouring tiles. Place 3
    // is column 3 of row 0, place 4 is column 4 - 1 - 0 = 3 of row 1, and place 5 is column 2 of
    // row 1.
    const int column = isOnReturningRow(place) ? kQueueRowWidth - 1 - along : along;
    const int row = place / kQueueRowWidth;
    return cartVO->tile + Vec2(cartVO->detail->lineOffsetX + column, cartVO->detail->lineOffsetY - row);
}

eDirection VWMedicalCart::getFaceDircetionInQueue(const BVCustomerVO* customer) const {
    const int place = placeInQueue(customer);
    if (place < 0) return DIR_NONE;
    return isOnReturningRow(place) ? DIR_DOWN_RIGHT : DIR_UP_LEFT;
}

void VWMedicalCart::moveQueueUp() {
    if (!cartVO->queue.empty()) cartVO->queue.pop_front();
    // With the head gone, each remaining customer's place is one lower, so those present in the
    // scene are sent to the cart again.
    for (const BVCustomerVO* waiting : cartVO->queue) {
        if (VWCustomer* customer = BVScene::getInstance()->getCustomerById(waiting->id)) customer->goToHospital(this);
    }
}

void VWMedicalCart::cleanQueues() {
    cartVO->queue.clear();
    cartVO->patients.clear();
    // The patient was the head of that queue.
    patient_ = nullptr;
}

// ---- A treatment ----

void VWMedicalCart::checkIfNeedWork() {
    if (busy_ || cartVO->buildState < CartState::Built || !cartVO->idle || cartVO->queue.empty()) return;
    VWCustomer* next = BVScene::getInstance()->getCustomerById(cartVO->queue.front()->id);
    // A head who is still on his way blocks the start, even if others behind him are ready; the
    // check has to be made again once he stands in line.
    if (!next || next->getState() != CUSTOMER_IN_CART_LINE) return;

    // Idle flag and patient are set before showState, which picks the working look by the one and
    // draws the figure of the other.
    cartVO->idle = false;
    patient_ = next;
    receivedTime_ = next->customerVO->treatStart = now();
    announcePatient(receivedTime_);
    showState();
    scheduleTreatmentEnd();
    showHeadChat();
}

int VWMedicalCart::treatmentSeconds() const {
    const int seconds = cartVO->detail->secureTime;
    // Whole seconds: owning this helper turns 25 into 12.
    return BVGameModel::getInstance()->doesOwnNpc("lobbymanager") ? seconds / 2 : seconds;
}

void VWMedicalCart::scheduleTreatmentEnd() {
    // Counted from the start of the treatment, not from now, so that a second call keeps the time
    // already served. Received at 100 with 30 seconds to serve, a call at 110 leaves 20; an end
    // already past gives 0.
    const std::int64_t secondsLeft = std::max<std::int64_t>(0, receivedTime_ + treatmentSeconds() - now());
    unschedule(kTreatmentKey);
    scheduleOnce(kTreatmentKey, static_cast<float>(secondsLeft), [this] { onCustomerSecured(); });
}

void VWMedicalCart::announcePatient(std::int64_t since) const {
    emit(N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER, {cartVO->id, since});
}

void VWMedicalCart::onCustomerSecured() {
    VWCustomer* patient = patient_;
    if (!patient) return;
    BVGameModel::getInstance()->releaseCustomerRecord(patient->customerVO->id);
    collectFee(*patient);
    // The figure drawn in the cart stood in for him, and he was hidden for as long.
    patient->setVisible(true);
    if (randomInt(0, 99) <= static_cast<int>(cartVO->detail->secureRate * 100)) {
        patient->setSecured();
    } else {
        patient->setSick();
    }

    patient->customerVO->treatStart = 0;
    patient_ = nullptr;
    // The cart must be idle before showState, or the working look would be drawn again. Moving the
    // queue up removes its head, the patient just treated.
    cartVO->idle = true;
    moveQueueUp();
    showState();
}

void VWMedicalCart::collectFee(VWCustomer& patient) const {
    const int fee = cartVO->detail->securePrice;
    BVSceneMediator::instance->onCustomerDropCoin(&patient, fee);
    if (BVGameModel::getInstance()->doesOwnNpc("accountant")) {
        // Half the fee, rounded up: a fee of 15 gives a tip of 8.
        const int tip = static_cast<int>(std::ceil(fee * 0.5));
        UISyncScene::getInstance()->drop(DROP_COIN, tip, patient.x(), patient.y(), 0, true);
    }
}

void VWMedicalCart::showHeadChat() {
    const int kind = kindOf(cartVO->id);
    if (kind == kSilentKind) return;
    headChat(tr(format("medical_cart_words_%d_%d", kind, randomInt(0, kSayingsPerKind - 1))), false, true);
}
