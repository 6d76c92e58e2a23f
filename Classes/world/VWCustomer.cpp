// A customer's visit: from the booth to the lines, to a seat, round the sights, and in the end away.
#include "world/VWCustomer.h"

#include "BVResUtil.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "features/BVTimeModel.h"
#include "model/BVCustomerVO.h"
#include "model/BVMapMetaVO.h"
#include "model/rule.h"
#include "world/VWCustomerExplosion.h"

using namespace stage;

namespace {

constexpr const char* kSpawnTimer = "CUSTOMER_SPAWN";
constexpr const char* kStayTimer = "CUSTOMER_STAY_SCHEDULE";
constexpr const char* kSeatTimer = "CUSTOMER_FINDING_DINING";

constexpr float kTeleportSeconds = 2.5f;
constexpr float kPauseSeconds = 3;
constexpr float kMealSeconds = 5;
constexpr int kSittingSeconds = 30;
constexpr int kSecondsBetweenHungryCalls = 10;
constexpr float kVipSecondsPerTile = 0.3f;

constexpr int kQueueColumnLength = 9;
// A customer joins a queue once it is this near to the point in front of the checkout.
constexpr Vec2 kLineApproach{-1, 2};
constexpr int kJoiningDistance = 9;

std::int64_t now() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

Vec2 checkoutTile(int lineX) {
    const Vec2 tile = rule::tilePos4Checkout(lineX);
    return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

Vec2 tileOf(const BVStayPosVO& place) {
    return {place.x, place.y};
}

eDirection facingOf(const BVStayPosVO& place) {
    // A type outside the range of directions gives DIR_NONE, which sitDown() and faceSight() take
    // as keeping the present direction.
    return place.type >= DIR_UP_LEFT && place.type <= DIR_DOWN_LEFT ? static_cast<eDirection>(place.type) : DIR_NONE;
}

}  // namespace

bool VWCustomer::init(BVCustomerVO* record) {
    // Set before anything else, since getPeopleName() and moveDuration() read the record.
    customerVO = record;
    VWPeople::init(record->detailed->resId, DIR_DOWN_LEFT, mapMetaVO->spawn);
    setVipShaderEnabled(record->vipType != vip::kNone);
    return true;
}

std::string VWCustomer::getPeopleName() {
    return customerVO->name;
}

float VWCustomer::moveDuration() {
    const float seconds = customerVO->vipType != vip::kNone ? kVipSecondsPerTile : VWPeople::moveDuration();
    // A larger factor means a faster walk: 0.3 seconds at a factor of 1.5 becomes 0.2 per tile.
    // The factor must not be zero.
    return seconds / customerVO->moveFactor;
}

// The gate for changes of state. It refuses once the customer is leaving or exploding, and callers
// that go on to move must heed the false. It cancels the three timers even when the state stays
// the same, so nothing planned for the old state fires in the new one.
bool VWCustomer::enterState(eCustomerState state) {
    if (state_ == CUSTOMER_LEAVING || exploding) return false;
    // A change of state cancels the spawn timer that would have shown the customer, so it is done
    // here.
    if (state_ == CUSTOMER_NEW) setVisible(true);
    if (state_ == CUSTOMER_DINING) endMeal();
    for (const char* timer : {kSpawnTimer, kStayTimer, kSeatTimer}) unschedule(timer);
    state_ = state;
    return true;
}

void VWCustomer::moveOneStep() {
    VWPeople::moveOneStep();
    // Checked while walking too, so a customer can grow hungry on the way to a sight and need not
    // reach it first.
    aiCheckIsHungry();
}

void VWCustomer::onArrive() {
    VWPeople::onArrive();
    switch (state_) {
        case CUSTOMER_TO_LINE:
        // A seat still held from the last meal is given back on reaching the line.
        case CUSTOMER_TO_NEXT_LINE: emit(N_CUSTOMER_GOT_LINE, customerVO); return freeSeat();
        case CUSTOMER_TO_QUEUE:
        case CUSTOMER_TO_NEXT_QUEUE: return arriveInQueue();
        case CUSTOMER_TO_SEAT: return sitDown();
        case CUSTOMER_TO_SIGHT:
        case CUSTOMER_SICK: return stay4AWhile();
        case CUSTOMER_LEAVING: return startLeave();
        case CUSTOMER_TO_HOSPITAL: return arriveAtHospitalGate();
        case CUSTOMER_TO_CART_LINE: return arriveInCartLine();
        // A customer still seeking a seat ends up here after its walk to a sight; the seat timer
        // carries on the search.
        default: return;
    }
}

// ---- Coming in ----

void VWCustomer::spawnFromTeleportbooth() {
    setVisible(false);
    scheduleOnce(kSpawnTimer, kTeleportSeconds, [this] { finishSpawnFromTele(); });
}

void VWCustomer::finishSpawnFromTele() {
    setVisible(true);
    // Sent directly, because aiCheckIsHungry() turns down a customer who is still new.
    emit(N_CUSTOMER_HUNGRY, customerVO);
}

void VWCustomer::spawnInScene() {
    // pickSight() also records the direction that faceSight() uses next.
    if (const BVStayPosVO* sight = pickSight()) setPos(tileOf(*sight));
    faceSight();
    gogogo();
}

// ---- Buying ----

Vec2 VWCustomer::calcTilePosInQueue(int lineX, int index) {
    // The queue winds in columns of nine, and odd columns run backwards so that neighbours stay
    // adjacent. Relative to the checkout, place 0 is (-1, 1), place 8 is (-1, 9), place 9 is (0,
    // 9) and place 17 is (0, 1).
    const int column = index / kQueueColumnLength;
    const int row = index % kQueueColumnLength;
    return checkoutTile(lineX) + Vec2(column - 1, column % 2 == 0 ? row + 1 : kQueueColumnLength - row);
}

eDirection VWCustomer::calcDirectionInQueue(int index) {
    return index / kQueueColumnLength % 2 == 0 ? DIR_UP_RIGHT : DIR_DOWN_LEFT;
}

void VWCustomer::gotoLine() {
    // The route is tested first, so a customer without a line to visit keeps its state and timers.
    if (customerVO->route.empty() || !enterState(CUSTOMER_TO_LINE)) return;
    moveTo(checkoutTile(customerVO->route.back()) + kLineApproach, 0, kJoiningDistance);
}

void VWCustomer::gotoQueue(int index) {
    // Must be read before enterState() overwrites the state.
    const bool withTray = state_ == CUSTOMER_TO_NEXT_LINE;
    if (customerVO->route.empty() || !enterState(withTray ? CUSTOMER_TO_NEXT_QUEUE : CUSTOMER_TO_QUEUE)) return;
    walkAct_ = withTray ? ACT_WALK_TRAY : ACT_WALK;
    walkToQueuePlace(index);
}

void VWCustomer::queueForward() {
    // Moves up one place without a change of state, so arriveInQueue() still runs at the end of
    // the walk.
    if (!customerVO->route.empty() && state_ != CUSTOMER_LEAVING) walkToQueuePlace(customerVO->queuePlace - 1);
}

void VWCustomer::walkToQueuePlace(int index) {
    customerVO->queuePlace = index;
    moveTo(calcTilePosInQueue(customerVO->route.back(), index));
}

void VWCustomer::arriveInQueue() {
    // Place 0 is the head of the queue; the others just turn along their column.
    if (customerVO->queuePlace == 0) return startOrdering();
    setDirection(calcDirectionInQueue(customerVO->queuePlace));
}

void VWCustomer::startOrdering() {
    enterState(CUSTOMER_ORDERING);
    setDirection(DIR_UP_RIGHT);
    emit(N_CUSTOMER_ORDER, customerVO);
    showHeadFood(false, customerVO->orderCount);
}

void VWCustomer::payAndTake() {
    // The mediator strikes what this line has served off the missing foods.
    emit(N_CUSTOMER_PAY, customerVO);
    const bool complete = customerVO->missingFoods.empty();
    customerVO->continuing = !complete;
    if (complete) {
        fillTray();
        walkAct_ = ACT_WALK_TRAY;
        // Marks the customer as standing in no queue.
        customerVO->queuePlace = -1;
        onFindingPosition();
    } else if (enterState(CUSTOMER_TO_NEXT_LINE)) {
        customerVO->mood = CustomerMood::Shopping;
        emit(N_MODEL_CUSTOMER_SHOPPING, customerVO);
    }
    showHeadFood(false);
}

// ---- Dining ----

void VWCustomer::onFindingPosition() {
    if (!enterState(CUSTOMER_SEEKING_SEAT)) return;
    customerVO->mood = CustomerMood::SeekingSeat;
    // The timer is set before the first look. If that look finds a seat, enterState() cancels the
    // timer; set afterwards, it would go on searching for a customer who already has a seat.
    scheduleEvery(kSeatTimer, kPauseSeconds, [this] { lookForSeat(); });
    lookForSeat();
}

void VWCustomer::lookForSeat() {
    // Any earlier seat is returned first, so one customer holds at most one.
    freeSeat();
    const BVStayPosVO* seat = mapMetaVO->getNextDiningPos();
    if (!seat) {
        // Walks about without entering a new state, which would cancel the timer that repeats the
        // search.
        walkToSomeSight();
        return;
    }
    // Read right after the seat is handed out, and kept so that freeSeat() can return it.
    diningPosIndex_ = mapMetaVO->getDiningPosIndex();
    seatDirection_ = facingOf(*seat);
    enterState(CUSTOMER_TO_SEAT);
    moveTo(tileOf(*seat));
}

void VWCustomer::freeSeat() {
    // -1 stands for no seat. The exchange makes a second call harmless.
    if (diningPosIndex_ != -1) mapMetaVO->earseRecordByPosIndex(std::exchange(diningPosIndex_, -1));
}

void VWCustomer::sitDown() {
    enterState(CUSTOMER_DINING);
    setDirAct(seatDirection_ == DIR_NONE ? direction : seatDirection_, ACT_IDLE_TRAY, 0);
    if (customerVO->visitRenqi >= 1) emit(N_CUSTOMER_DROP_RENQI, this);
    // Comes last: the meal may be the one that makes the customer explode.
    emit(N_CUSTOMER_GOT_DININGAREA, customerVO);
}

void VWCustomer::eatDinner(bool upgraded) {
    constexpr int kEffectZ = 3;
    if (state_ == CUSTOMER_LEAVING) return;
    clearTray();
    body_->stopActionsByTag(kBodyActionTag);

    // A new meal replaces one that is still being eaten.
    removeChildByTag(kMealTag);
    Sprite* meal = addStanding(BVResUtil::getEmptyFrame());
    meal->setZOrder(kEffectZ);
    meal->setTag(kMealTag);
    meal->run(
        act::sequence({act::delay(kMealSeconds), upgraded ? act::animate(BVResUtil::getUpgradeEffectAnim()) : nullptr,
                       act::call([this] { endShopping(); })}));
    if (upgraded) {
        bodyName_ = customerVO->detailed->resId;
        // The old picture stays until the next change of act, which this makes sure to be one.
        currentAct_ = ACT_WALK_TRAY;
    }
}

void VWCustomer::endMeal() {
    removeChildByTag(kMealTag);
    walkAct_ = ACT_WALK;
}

void VWCustomer::endShopping() {
    endMeal();
    // After an upgrade currentAct_ holds ACT_WALK_TRAY, so this counts as a change and brings in
    // the new body.
    setAct(ACT_IDLE_TRAY);
    scheduleEvery(kStayTimer, kPauseSeconds, [this] { sittingStep(); });
    sittingStep();
}

void VWCustomer::sittingStep() {
    // The customer keeps its seat until 30 seconds after lastHungryTime: with 100 recorded, it
    // stays at 129 and gets up at 130, unless it calls out hungry first.
    if (!aiCheckIsHungry() && now() - customerVO->lastHungryTime >= kSittingSeconds) gotoNextSight();
}

// ---- Wandering ----

void VWCustomer::gogogo() {
    if (!aiCheckIsHungry()) gotoNextSight();
}

const BVStayPosVO* VWCustomer::pickSight() {
    const std::vector<BVStayPosVO>& sights = mapMetaVO->stays;
    if (sights.empty()) return nullptr;
    const BVStayPosVO& sight = sights[randomInt(0, static_cast<int>(sights.size()) - 1)];
    // Direction and restroom flag are kept for the arrival, when stay4AWhile() needs them.
    sightDirection_ = facingOf(sight);
    sightIsRestroom_ = sight.name == "stay-restroom";
    return &sight;
}

bool VWCustomer::walkToSomeSight() {
    const BVStayPosVO* sight = pickSight();
    return sight && moveTo(tileOf(*sight));
}

void VWCustomer::faceSight() {
    setDirAct(sightDirection_ == DIR_NONE ? direction : sightDirection_, ACT_IDLE, 0);
}

void VWCustomer::gotoNextSight() {
    // A sick customer wanders too, but stays in its state; passing through enterState() still
    // clears the old timers.
    if (isPatient() || !enterState(state_ == CUSTOMER_SICK ? CUSTOMER_SICK : CUSTOMER_TO_SIGHT)) return;
    // With no sight, or no way to it, the customer tries again after three seconds.
    if (!walkToSomeSight()) scheduleOnce(kStayTimer, kPauseSeconds, [this] { gogogo(); });
}

void VWCustomer::stay4AWhile() {
    if (!enterState(state_ == CUSTOMER_SICK ? CUSTOMER_SICK : CUSTOMER_STAYING)) return;
    faceSight();
    if (sightIsRestroom_ && customerVO->vipType != vip::kNone) {
        emit(UI_BULLET_TEXT,
             {tr("精英顾客使用洗手间提示"), BVResUtil::getBodyInitFrameName(customerVO->detailed->resId)});
    }
    scheduleOnce(kStayTimer, kPauseSeconds, [this] { gogogo(); });
}

bool VWCustomer::aiCheckIsHungry() {
    const bool atLeisure = state_ == CUSTOMER_TO_SIGHT || state_ == CUSTOMER_STAYING || state_ == CUSTOMER_DINING;
    // One who has grown full during an absence only looks for a seat to burst at; a line would wait for it for ever.
    if (exploding || customerVO->exploding || !atLeisure) return false;

    const std::int64_t time = now();
    // A factor of 1.5 on a hungryCD of 40 gives 60 seconds; a fraction is cut off.
    const auto digestion = static_cast<int>(customerVO->digestFactor * customerVO->detailed->hungryCD);
    if (time - customerVO->lastHungryTime < digestion) return false;
    // The clock goes as soon as digestion is over, even if the call below is held back.
    removeChild(std::exchange(stomachClock_, nullptr));

    // Calls are at least ten seconds apart. In between the answer is false, so the customer
    // carries on with its visit instead of waiting.
    if (time - customerVO->lastHungryCall < kSecondsBetweenHungryCalls) return false;
    customerVO->lastHungryCall = time;
    emit(N_CUSTOMER_HUNGRY, customerVO);
    return true;
}

// ---- Leaving ----

void VWCustomer::gotoTeleportBooth() {
    // This state is final: enterState() refuses each later change.
    if (!enterState(CUSTOMER_LEAVING)) return;
    hideSickIcon();
    freeSeat();
    walkAct_ = ACT_WALK;
    moveTo(mapMetaVO->spawn);
}

void VWCustomer::startLeave() {
    setAct(ACT_WALK);
    // Stops the walk animation just begun, so the figure fades in a still picture. Listeners hear
    // of the departure once the fade is over.
    body_->stopActionsByTag(kBodyActionTag);
    body_->run(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { emit(N_CUSTOMER_LEFT, customerVO); })}));
    clearTray();
}

VWCustomerExplosion* VWCustomer::getExplosion() {
    freeSeat();
    VWCustomerExplosion* explosion = VWCustomerExplosion::create();
    // The explosion receives the customer's present frame, place, depth and shader setting, so it
    // can appear exactly where the customer stood.
    explosion->explodeFor(body_->frame(), x(), y(), zOrder(), vipShaderOn_);
    return explosion;
}
