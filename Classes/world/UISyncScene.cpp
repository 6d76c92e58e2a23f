/*
 * Turns scene events into bubbles over world objects, and owns the tutorial's square. chats_ finds
 * a bubble by its object; clocks_ lists the bubbles of sauce machines a second time, by machine
 * id, because time updates carry just the id. A show event finds or creates the bubble and then
 * fills it, and a hide event takes it out of both maps before it goes. delayInit has to run first,
 * since it registers the listeners.
 */
#include "world/UISyncScene.h"

#include "core/Lifetime.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Format.h"
#include "model/BVFoodMachineVO.h"
#include "world/UIGuideSquare.h"
#include "world/UIHeadChat.h"
#include "world/VWBuffNpc.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWMedicalCart.h"

namespace {

// UIHeadChat sets no expiry for 0, so such a bubble stays until a hide event or clearAllChats.
constexpr float kUntilHidden = 0;
constexpr float kTextSeconds = 7;
constexpr float kStaffTextSeconds = 15;
constexpr float kFoodSeconds = 2;
// Lets the bubble outlast the uncovering of the last food.
constexpr float kSecondsAfterPreparation = 0.5f;

template <class Kind>
bool is(const VWObject* object) {
    return dynamic_cast<const Kind*>(object) != nullptr;
}

}  // namespace

UISyncScene* UISyncScene::getInstance() {
    // The Ref is allocated and never deleted, so the scene stays alive for the whole process.
    static const auto* const instance = new stage::Ref(make_auto<UISyncScene>());
    return *instance;
}

void UISyncScene::delayInit() {
    initDropRenqi();
    initHeadChat();
}

void UISyncScene::initHeadChat() {
    listeners_.on(N_PEOPLE_HEADCHAT_SHOW, this, &UISyncScene::onShowHeadChat);
    listeners_.on(N_PEOPLE_HEADFOOD_SHOW, this, &UISyncScene::onShowHeadFood);
    listeners_.on(N_MACHINE_HEADFOOD_SHOW, this, &UISyncScene::onShowHeadFood);
    listeners_.on(N_CUSTOMER_HEADFOOD_SHOW, this, &UISyncScene::onCustomerShowHeadFood);
    listeners_.on(N_PEOPLE_HEADCHAT_HIDE, this, &UISyncScene::onHideHeadChat);
    listeners_.on(N_MACHINE_HEADFOOD_HIDE, this, &UISyncScene::onHideHeadChat);
    listeners_.on(N_UPDATE_LEFT_TIME_IN_BUBBLE, this, &UISyncScene::onUpdateHeadTime);
}

UIHeadChat* UISyncScene::chatOf(const VWObject* object) const {
    const auto found = chats_.find(object);
    return found == chats_.end() ? nullptr : found->second;
}

// Overwrites the object's entry, so callers check chatOf first; otherwise the earlier bubble would
// stay on the screen with nothing to find it by.
UIHeadChat* UISyncScene::addChat(VWObject* object) {
    auto* chat = make_auto<UIHeadChat>();
    addChild(chat, kChatZ);
    return chats_[object] = chat;
}

UIHeadChat* UISyncScene::foodChatFor(VWObject* object) {
    if (UIHeadChat* existing = chatOf(object)) return existing;
    UIHeadChat* chat = addChat(object);
    const auto* machine = dynamic_cast<VWFoodMachine*>(object);
    if (!machine) {
        chat->followPeople(object);
        return chat;
    }
    chat->followVWObj(object);
    if (!machine->machineVO->isSauceMachine()) return chat;
    clocks_[machine->machineVO->id] = chat;
    // Null tells the callers not to put foods in this new bubble: it is a clock, and
    // onUpdateHeadTime fills it.
    return nullptr;
}

void UISyncScene::onShowHeadChat(HeadChatVO* request) {
    VWObject* object = request->object;
    UIHeadChat* chat = chatOf(object);
    // The height is chosen just once, on creation; a bubble that is already there keeps following
    // and gets the new text.
    if (!chat) {
        chat = addChat(object);
        is<VWCheckout>(object) ? chat->followCheckout(object) : chat->followPeople(object);
    }
    const bool isStaff = is<VWBuffNpc>(object);
    const float seconds = isStaff ? kStaffTextSeconds : kTextSeconds;
    chat->setText(request->text, request->persistent ? kUntilHidden : seconds, request->alwaysVisible);
    if (isStaff) chat->makeHigherTfPosition();
    if (is<VWMedicalCart>(object)) chat->makeMedicalCartPosition();
}

void UISyncScene::onShowHeadFood(HeadFoodVO* food) {
    if (UIHeadChat* chat = foodChatFor(food->object)) {
        chat->setFoodList(food->foods, {}, food->persistent ? kUntilHidden : kFoodSeconds);
    }
}

void UISyncScene::onCustomerShowHeadFood(CustomerHeadFoodVO* order) {
    UIHeadChat* chat = foodChatFor(order->object);
    if (!chat) return;
    if (order->seconds != 0) {
        // For 6 seconds and two preparing foods, each is uncovered in 3 seconds and the bubble
        // expires after 6.5.
        const float seconds = static_cast<float>(order->seconds) + kSecondsAfterPreparation;
        chat->setFoodList(order->foods, order->greyed, order->preparing, seconds, order->seconds);
    } else {
        chat->setFoodList(order->foods, order->greyed, order->persistent ? kUntilHidden : kFoodSeconds);
    }
    // A customer's order shows at any zoom, whereas onShowHeadFood leaves that setting as it is.
    chat->setAlwaysVisible(true);
}

// Also reached when a bubble expires, since UIHeadChat then emits N_PEOPLE_HEADCHAT_HIDE for the
// object it follows.
void UISyncScene::onHideHeadChat(VWObject* object) {
    UIHeadChat* chat = chatOf(object);
    if (!chat) return;
    // Forgotten before it is removed, because a text bubble takes a moment to fade out; a request
    // for the same object meanwhile gets a fresh bubble.
    chats_.erase(object);
    // Searched by bubble, as the event brings the object and not the machine id. An entry left
    // behind would point to a removed node.
    std::erase_if(clocks_, [chat](const auto& clock) { return clock.second == chat; });
    chat->hideAndRemoveSelf();
}

void UISyncScene::onUpdateHeadTime(BubbleTimeVO* time) {
    const auto clock = clocks_.find(time->machineId);
    if (clock == clocks_.end()) return;
    // Has to come before setText, which would otherwise create an ordinary label; after the first
    // call it does nothing.
    clock->second->changeToClockText();
    // Minutes within the hour, then seconds: 125 gives 02:05.
    clock->second->setText(stage::format("%02d:%02d", time->seconds % 3600 / 60, time->seconds % 60), kUntilHidden,
                           false);
}

// Removes the bubbles at once, without the fade, and empties both maps together so that neither
// keeps a pointer to a removed bubble.
void UISyncScene::clearAllChats() {
    for (const auto& [object, chat] : chats_) chat->removeFromParent();
    chats_.clear();
    clocks_.clear();
}

// Created on first use and then shared, so showing a new area moves the same square.
UIGuideSquare* UISyncScene::guideSquare() {
    if (!guideSquare_) {
        guideSquare_ = make_auto<UIGuideSquare>();
        addChild(guideSquare_, kGuideSquareZ);
    }
    return guideSquare_;
}

// With no object to follow, the square stays at the area.
void UISyncScene::showGuideSquare(const stage::Rect& area, const std::string& /*text*/) {
    guideSquare()->showAtRect(area);
}

void UISyncScene::showGuideSquare(VWObject* object, const std::string& /*text*/) {
    if (object) guideSquare()->showAtRect(object->getHitArea(), object);
}

void UISyncScene::showGuideSquareForSickCus(VWObject* object, const std::string& /*text*/) {
    // The cast gives null for a null object as well as for one that is not a customer, and then
    // nothing is shown.
    if (auto* customer = dynamic_cast<VWCustomer*>(object))
        guideSquare()->showAtRect(customer->getSickArea(), customer);
}

void UISyncScene::hideGuideSquare() {
    // Clearing the pointer makes guideSquare build a new square the next time one is needed.
    removeChild(std::exchange(guideSquare_, nullptr));
}
