// A sick customer: its flies and bubble, and its road through the hospital's gate into a cart's line.
#include <algorithm>
#include <array>

#include "BVResUtil.h"
#include "core/events/CustomerEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"
#include "model/BVGameModel.h"
#include "model/BVMapMetaVO.h"
#include "world/BVScene.h"
#include "world/VWCustomer.h"
#include "world/VWMedicalCart.h"

using namespace stage;

namespace {

// By sickness type, from the first.
constexpr std::array kBubbleNames{"hallucination_bubble", "pigeon_bubble", "digestion_bubble", "dlusion_bubble"};
constexpr Rect kBubbleArea{-40, 80, 80, 50};
constexpr float kBubbleFrameSeconds = 0.05f;
constexpr int kLastBubbleFrame = 50;

}  // namespace

void VWCustomer::setSick() {
    if (!enterState(CUSTOMER_SICK)) return;
    cartKind_ = 0;
    emit(N_CUSTOMER_SICK);
    // Read after the event, so a sickness that a listener writes into the record is the one shown.
    shownSickType_ = customerVO->sickType;
    if (!childByTag(kFliesTag)) {
        addStanding(BVResUtil::getCustomerSickFliesInitFrame(), BVResUtil::getCustomerSickFliesAnimate())
            ->setTag(kFliesTag);
    }
    customerVO->mood = CustomerMood::Sick;
    showSickIcon();
    gotoNextSight();
    // If the model already counts the customer as on its way, the event that a tap on the bubble
    // would send goes out at once.
    if (BVGameModel::getInstance()->isCustomerGoingToHospital(customerVO->id)) {
        emit(N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL, customerVO->id);
    }
}

void VWCustomer::setSecured() {
    if (!enterState(CUSTOMER_TO_SIGHT)) return;
    cartKind_ = 0;
    removeChildByTag(kFliesTag);
    BVGameModel::getInstance()->secureCustomer(customerVO);
    gotoNextSight();
}

void VWCustomer::showSickIcon() {
    hideSickIcon();
    // The first sickness gives index 0. A type outside the list of names leaves the customer
    // without a bubble.
    const int sickness = shownSickType_ - BVCustomerVO::kFirstSickness;
    if (sickness < 0 || sickness >= std::ssize(kBubbleNames)) return;

    const std::string name = kBubbleNames[sickness];
    Animation* animation = BVResUtil::getAnimation(name + "_%d", kBubbleFrameSeconds, kLastBubbleFrame);
    Sprite* bubble = addStanding(name + "_0", animation, {0, kBubbleArea.y});
    bubble->setTag(kSickBubbleTag);

    auto* button = make<Widget>();
    button->setAnchor(anchor::kBottomLeft);
    button->setSize(bubble->size());
    button->setOnClick([id = customerVO->id] { emit(N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL, id); });
    bubble->addChild(button);

    // Scaled against the scene: at zoom 0.5 the bubble gets scale 2. The listener holds a bare
    // pointer to the bubble, so hideSickIcon has to drop both together.
    const auto keepSizeOnScreen = [bubble](float zoom) { bubble->setScale(1 / zoom); };
    if (parent()) keepSizeOnScreen(parent()->toWorldTransform().d);
    listeners_.on(N_SCENE_SCALED, keepSizeOnScreen);
}

void VWCustomer::hideSickIcon() {
    removeChildByTag(kSickBubbleTag);
    listeners_.off(N_SCENE_SCALED);
}

// A customer at (200, 100) gives a box from (160, 180) to (240, 230).
Rect VWCustomer::getSickArea() const {
    return {position() + kBubbleArea.origin(), kBubbleArea.size()};
}

void VWCustomer::goToHospital(VWMedicalCart* cart) {
    if (state_ == CUSTOMER_IN_CART_LINE) {
        moveTo(cart->getLinePosInMap(customerVO));
        setDirection(cart->getFaceDircetionInQueue(customerVO));
        return;
    }
    // enterState comes last because it changes the state and ends timers, which must not happen to
    // one whom the first two tests turn away. isPatient compares numbers, so the value given to a
    // new state matters here.
    if (isPatient() || customerVO->mood == CustomerMood::Shopping || !enterState(CUSTOMER_TO_HOSPITAL)) return;
    customerVO->mood = CustomerMood::GoingToHospital;
    cartKind_ = kindOf(cart->cartVO->id);
    hideSickIcon();
    moveTo(mapMetaVO->hospitalGate);
}

// Looked up afresh by kind on each arrival. When no cart is found, both arrival methods return
// without changing anything.
VWMedicalCart* VWCustomer::findCart() const {
    return BVScene::getInstance()->getMedicalCartByKind(cartKind_);
}

void VWCustomer::arriveAtHospitalGate() {
    VWMedicalCart* cart = findCart();
    if (!cart) return;
    BVMedicalCartVO& record = *cart->cartVO;
    record.patients.erase(customerVO->id);
    // The record joins the queue before its place in the line is asked for, and the count keeps it
    // from standing there twice.
    if (std::ranges::count(record.queue, customerVO) == 0) record.queue.push_back(customerVO);
    enterState(CUSTOMER_TO_CART_LINE);
    moveTo(cart->getLinePosInMap(customerVO));
}

void VWCustomer::arriveInCartLine() {
    VWMedicalCart* cart = findCart();
    if (!cart) return;
    setDirection(cart->getFaceDircetionInQueue(customerVO));
    // The state is set before the event, so a call of goToHospital in answer takes the branch that
    // only moves the customer up the line.
    enterState(CUSTOMER_IN_CART_LINE);
    emit(N_CUSTOMER_ARRIVED_HOSPITAL_LINE, cart->cartVO);
}
