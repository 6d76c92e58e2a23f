// How a medical cart's place looks in each state, and the drone that brings and fetches the building case.
#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "engine/base/Format.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTimeModel.h"
#include "model/BVCustomerVO.h"
#include "model/BVMedicalCartVO.h"
#include "world/BVSceneMediator.h"
#include "world/FixtureSprites.h"
#include "world/ProgressDigits.h"
#include "world/VWCustomer.h"
#include "world/VWMedicalCart.h"

using namespace stage;

namespace {

// Depths within the cart, from back to front. The patient's figure gets no depth of its own and so
// falls between the body or lower parts and the part above. The lower layers count up from -100,
// which leaves them room beneath the figure.
enum ZOrder { kScaffoldBottomZ = -200000000, kFirstBelowPartZ = -100, kBodyZ = -1, kAbovePartZ = 1, kScaffoldTopZ = 2 };
// A posture other than these two is drawn standing.
enum Posture { kNoFigure = 0, kLying = 1 };

constexpr const char* kProgressKey = "MEDICAL_CART_PROGRESS_SCHEDULER";
constexpr Vec2 kPlaceCentre{150, 50};
constexpr Vec2 kFlight{0, 1000};
constexpr float kFlightSeconds = 1;
constexpr float kDroneFadeSeconds = 0.5f;
// Its patient is seen from behind.
constexpr int kBackViewKind = 5;

// For the two kinds excluded here no upper part is requested, so nothing of the cart is drawn over
// the patient.
bool hasAbovePart(int kind) {
    return kind != 1 && kind != kBackViewKind;
}

Sprite* addDrone(Sprite* buildingCase, const std::string& frame) {
    Sprite* drone = standingSprite(frame, {235, 0});
    buildingCase->addChild(drone);
    return drone;
}

// Runs only between two steps of the guide: the third must be done and the fourth not. Marking the
// fourth as done keeps the hint from coming back.
void pointAtFinishedCase() {
    BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    if (!guide->isGuided("hospital3") || guide->isGuided("hospital4")) return;
    BVSceneMediator::instance->guideBuildHospital();
    guide->setGuided("hospital4");
}

}  // namespace

void VWMedicalCart::showState() {
    switch (cartVO->buildState) {
        case CartState::NotBuilt: return initSlot();
        case CartState::Building: return initBuilding();
        case CartState::Built: return initBody();
        // The body comes first because drawing it clears the place, which would take the scaffold
        // away again.
        case CartState::Upgrading: initBody(); return initUpgrading();
    }
}

Vec2 VWMedicalCart::partsOffset() const {
    return {cartVO->detail->offsetX, cartVO->detail->offsetY};
}

// Every look starts from here.
void VWMedicalCart::clearPlace() {
    // The progress tick writes to the digits, which are removed with the other children, so it has
    // to end before they go.
    unschedule(kProgressKey);
    removeAllChildren();
    digits_ = nullptr;
    // This makes the place tappable again, so a look that must not be tapped sets the flag after
    // clearing.
    busy_ = false;

    statusArea_ = Sprite::fromFrame("greenStatus");
    statusArea_->setSize({250, 150});
    statusArea_->setPosition(kPlaceCentre);
    statusArea_->setVisible(false);
    addChild(statusArea_);
}

void VWMedicalCart::initSlot() {
    clearPlace();
    Sprite* arrow = Sprite::fromFrame(BVResUtil::getParkingArrowFirstFrame());
    arrow->setPosition(kPlaceCentre);
    arrow->run(looping(BVResUtil::getParkingArrowAnimate()));
    addChild(arrow);
}

// ---- Building and upgrading ----

void VWMedicalCart::onMachineStartBuild(int cartId) {
    if (cartId != cartVO->id) return;
    // An upgrade only puts a scaffold around the cart already drawn, and a treatment under way
    // goes on. A first build has the case flown in.
    if (cartVO->buildState == CartState::Upgrading) return initUpgrading();
    flyCaseIn();
}

void VWMedicalCart::onMachineFinishBuilding(int cartId) {
    if (cartId != cartVO->id) return;
    // Level 1 means that a first build has ended. Higher levels come from an upgrade, where there
    // is no case to fetch and the body is simply redrawn.
    if (levelOf(cartId) == 1) return flyCaseAway();
    initBody();
    if (patient_) {
        // The new level may treat at another speed, so the end is worked out again from the
        // patient's original start.
        scheduleTreatmentEnd();
        announcePatient(BVTimeModel::getInstance()->getLocalTimeStamp());
    }
}

Sprite* VWMedicalCart::addCase(Animation* loop) {
    return addStanding("medicalCartContainer_work_0", loop, partsOffset() - Vec2(0, 35));
}

// The case starts 1000 above its place and sinks for one second, with the drone as its child
// travelling along. The drone waits out that second, plays its own descent and fades for half a
// second; then initBuilding replaces everything, the slot's arrow included, and ends the busy
// state.
void VWMedicalCart::flyCaseIn() {
    busy_ = true;
    Sprite* buildingCase = addCase();
    buildingCase->setPosition(buildingCase->position() + kFlight);
    buildingCase->run(act::moveBy(kFlightSeconds, -kFlight));
    addDrone(buildingCase, "droneFlyDown_0")
        ->run(act::sequence({act::delay(kFlightSeconds), act::animate(BVResUtil::getDroneGoDownAnim()),
                             act::fadeOut(kDroneFadeSeconds), act::call([this] { initBuilding(); })}));
}

void VWMedicalCart::initBuilding() {
    clearPlace();
    digits_ = make_auto<VWManufacturerNum>();
    digits_->setPosition({267, 93});
    // The digits hang on the case, so their position is relative to it and not to the place.
    addCase(BVResUtil::getMedicalCartCaseAnim())->addChild(digits_);
    scheduleEvery(kProgressKey, 1, [this] { showBuildingProgress(); });
    // Shows the percent at once instead of leaving the digits unset until the first tick.
    showBuildingProgress();
}

void VWMedicalCart::showBuildingProgress() {
    const std::int64_t start = cartVO->buildStartTime;
    // The window's end is derived: a start of 1000 and a duration of 60 end the build at 1060.
    const BuildWindow window{start, start + cartVO->detail->buildDuration};
    digits_->setNum(window.percentDone());
    // A cart that is still being placed cannot be pointed at yet; the next tick does it.
    if (!window.isOver() || !isRunning()) return;
    // Running out of time only stops the count and prompts the guide. The look changes when the
    // model announces that the build is finished.
    unschedule(kProgressKey);
    pointAtFinishedCase();
}

void VWMedicalCart::flyCaseAway() {
    clearPlace();
    // Set after clearPlace, which resets it; taps stay off until initBody clears the place once
    // more.
    busy_ = true;
    Sprite* buildingCase = addCase();
    const auto liftCase = [this, buildingCase] {
        // The finished cart is put under the case before the case rises, so the lift uncovers it.
        addIdleBody();
        buildingCase->run(act::moveBy(kFlightSeconds, kFlight));
    };
    const auto open = [this] {
        BVNewbeGuide::getInstance()->showMedicalCartIntro(kindOf(cartVO->id));
        initBody();
    };
    // The drone's sequence times the whole departure: it fades in, plays its ascent, lifts the
    // case and then waits as long as the case climbs. Only then does the final look replace the
    // scene, which removes case and drone.
    Sprite* drone = addDrone(buildingCase, "droneFlyUp_0");
    drone->setOpacity(0);
    drone->run(act::sequence({act::fadeIn(kDroneFadeSeconds), act::animate(BVResUtil::getDroneGoUpAnim()),
                              act::call(liftCase), act::delay(kFlightSeconds), act::call(open)}));
}

void VWMedicalCart::initUpgrading() {
    for (const auto& [part, z] : {std::pair{"bottom", kScaffoldBottomZ}, {"above", kScaffoldTopZ}}) {
        addStanding(BVResUtil::getMedicalCartUpgradeInitFrameName(part), BVResUtil::getMedicalCartUpgradeAnim(part),
                    {146, -81})
            ->setZOrder(z);
    }
}

// ---- The finished cart ----

void VWMedicalCart::initBody() {
    // Sent at each drawing of a finished cart, also when the map is set up or a treatment starts,
    // so a listener must cope with repeats.
    emit(N_MEDICAL_CART_IS_READY);
    if (cartVO->idle) return initWithIdleState();
    initWithWorkState();
}

void VWMedicalCart::initWithIdleState() {
    clearPlace();
    addIdleBody();
}

// Does not clear the place, because flyCaseAway needs the body and the case together for a while.
void VWMedicalCart::addIdleBody() {
    const std::string& name = cartVO->detail->resId;
    addStanding(BVResUtil::getMedicalCartInitFrameName(name, "idle"), BVResUtil::getMedicalCartAnim(name, "idle"),
                partsOffset())
        ->setZOrder(kBodyZ);
}

void VWMedicalCart::initWithWorkState() {
    clearPlace();
    const std::string& name = cartVO->detail->resId;
    for (int layer = 0;; ++layer) {
        const std::string frame = BVResUtil::getMedicalCartAnimBelowPartInitFrame(name, layer);
        // The number of lower layers is found by trying: the first missing frame ends the loop, so
        // their numbering must have no gaps. Layer 0 gets depth -100, layer 1 gets -99, and so on.
        if (!BVResUtil::hasRes(frame)) break;
        addStanding(frame, BVResUtil::getMedicalCartAnimBelowPart(name, layer), partsOffset())
            ->setZOrder(kFirstBelowPartZ + layer);
    }
    addPatientFigure();
    if (hasAbovePart(kindOf(cartVO->id))) {
        addStanding(BVResUtil::getMedicalCartInitFrameName(name, "work_above"),
                    BVResUtil::getMedicalCartAnim(name, "work_above"), partsOffset())
            ->setZOrder(kAbovePartZ);
    }
}

void VWMedicalCart::addPatientFigure() {
    const BVMedicalCartDetail& detail = *cartVO->detail;
    // Without a patient or a posture the cart is drawn empty, and a patient who is present stays
    // visible on the map.
    if (!patient_ || detail.customerPosture == kNoFigure) return;
    // Otherwise he would be seen twice, in the cart and in front of it. The end of the treatment
    // shows him again.
    patient_->setVisible(false);

    const std::string& body = patient_->customerVO->detailed->resId;
    const bool lying = detail.customerPosture == kLying;
    // The back view applies to standing patients only; a lying one keeps the usual picture
    // whatever the cart's kind.
    const bool fromBehind = !lying && kindOf(cartVO->id) == kBackViewKind;
    Sprite* figure =
        Sprite::fromFrame(fromBehind ? format("%sidleback_00", body) : BVResUtil::getBodyInitFrameName(body));
    figure->setPosition({detail.customerPosX, detail.customerPosY});
    if (lying) {
        figure->setRotation(60);
    } else {
        figure->setScaleX(-1);
    }
    addChild(figure);
}
