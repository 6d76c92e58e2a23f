// What a customer wears and carries: the VIP look, the marks over its head, its tray and its order bubble.
#include "BVResUtil.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "model/BVGameModel.h"
#include "world/SpriteShaders.h"
#include "world/VWCustomer.h"

using namespace stage;

namespace {

// An id without an entry in the machine tables is skipped, so the names can be fewer than the ids
// and need not match them by position.
std::vector<std::string> foodNamesOf(const std::vector<int>& foodIds) {
    std::vector<std::string> names;
    for (const int id : foodIds) {
        if (const auto* machine = BVGameModel::getInstance()->tables.machineKind(id))
            names.push_back(machine->foodResId);
    }
    return names;
}

}  // namespace

// The requested frame delay is dropped: the base class gets 0. Food on the tray shows only in the
// two downward facings, and the tag test leaves other children of the body holder alone.
void VWCustomer::setDirAct(eDirection facing, ePeopleAct act, float /*frameDelay*/) {
    VWPeople::setDirAct(facing, act, 0);
    for (Node* child : bodyHolder_->children()) {
        if (child->tag() == kTrayTag) child->setVisible(facing == DIR_DOWN_RIGHT || facing == DIR_DOWN_LEFT);
    }
}

void VWCustomer::setVipShaderEnabled(bool on) {
    constexpr Vec2 kLightPosition{0, 110};
    vipShaderOn_ = on;
    // Taking the old light away first keeps a second switching on from stacking two.
    removeChild(std::exchange(vipLight_, nullptr));
    if (!on) return;
    VipCustomerSetShader(body_);
    vipLight_ = Sprite::fromFrame("light");
    vipLight_->setPosition(kLightPosition);
    addChild(vipLight_, body_->zOrder() + 1);
}

// With the body at y 10 and 120 high, the result is y 130. The angry mark and the stomach clock
// are both placed there.
Vec2 VWCustomer::aboveHead() const {
    return {0, body_->y() + body_->size().height};
}

// An exploding customer ignores both on and off. The pointer doubles as the flag for a mark
// already shown, so repeated calls add only one.
void VWCustomer::showAngryEmoji(bool on) {
    if (exploding) return;
    if (!on) {
        removeChild(std::exchange(angryMark_, nullptr));
    } else if (!angryMark_) {
        angryMark_ = addStanding(BVResUtil::getHeadAngryFrame(), nullptr, aboveHead());
    }
}

void VWCustomer::onStomachFull() {
    if (!stomachClock_) stomachClock_ = addStanding("CD_00", BVResUtil::getHeadCDAnim(), aboveHead());
}

void VWCustomer::fillTray() {
    constexpr float kFoodScale = 0.3f;
    constexpr int kTrayZ = 2;
    const Vec2 plate{customerVO->detailed->plateX, customerVO->detailed->plateY};
    int index = 0;
    for (const std::string& name : customerVO->foodNames) {
        const utmath::PlateOffset offset = utmath::calcFoodInPlate(index++);
        Sprite* food = Sprite::fromFrame(BVResUtil::getFoodInitFrame(name));
        food->setPosition(plate + Vec2(offset.x, offset.y));
        food->setScale(kFoodScale);
        bodyHolder_->addChild(food, kTrayZ + offset.z, kTrayTag);
    }
}

void VWCustomer::clearTray() {
    for (Node* child : bodyHolder_->children()) {
        // A food removes itself when its fade of 0.8 seconds ends, so the loop does not change the
        // list it is walking.
        if (child->tag() == kTrayTag) child->run(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
    }
}

void VWCustomer::showHeadFood(bool persistent) {
    sendHeadFood(persistent, 0, {});
}

void VWCustomer::showHeadFood(bool persistent, int seconds) {
    sendHeadFood(persistent, seconds, customerVO->extraFoodIds);
}

// The record lives on this stack frame and only its address goes out, so a listener must copy what
// it wants to keep after the event.
void VWCustomer::sendHeadFood(bool persistent, int seconds, const std::vector<int>& preparing) {
    CustomerHeadFoodVO order{.object = this,
                             .foods = customerVO->foodNames,
                             .greyed = foodNamesOf(customerVO->missingFoods),
                             .preparing = foodNamesOf(preparing),
                             .persistent = persistent,
                             .seconds = seconds};
    emit(N_CUSTOMER_HEADFOOD_SHOW, &order);
}
