// Finds what a tap on the world has hit, and announces it.
#include <algorithm>

#include "BVResUtil.h"
#include "boardgame/UIMonopolyGameEntriesPanel.h"
#include "boardgame/VWMPGNpc.h"
#include "core/Lifetime.h"
#include "core/events/SceneEvents.h"
#include "panels/shop/UINewIAPPanel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/Staff.h"
#include "world/VWBuffNpc.h"
#include "world/VWCameraMan.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"
#include "world/VWMedicalCart.h"
#include "world/VWMissionNpc.h"
#include "world/VWNewCheckout.h"
#include "world/VWTVManNpc.h"
#include "world/VWTeleportBooth.h"
#include "world/VWWareHouse.h"

using stage::Vec2;

namespace {

// The object when the point hits it, else null.
template <class Object>
Object* hit(Object* object, Vec2 point) {
    return object && object->hitTest(point) ? object : nullptr;
}

template <class Object>
Object* objectOf(Object* entry) {
    return entry;
}

template <class Key, class Object>
Object* objectOf(const std::pair<const Key, Object*>& entry) {
    return entry.second;
}

// `objects` is a list of world objects, or a registry of them.
template <class Objects, class Filter>
auto* firstHit(const Objects& objects, Vec2 point, Filter mayBeHit) {
    const auto found = std::ranges::find_if(
        objects, [&](const auto& entry) { return mayBeHit(objectOf(entry)) && hit(objectOf(entry), point); });
    return found == objects.end() ? nullptr : objectOf(*found);
}

template <class Objects>
auto* firstHit(const Objects& objects, Vec2 point) {
    return firstHit(objects, point, [](const auto*) { return true; });
}

// Announces the tap and lets the object respond; false when there is no object.
template <class Payload, class Object>
bool click(const Event<Payload>& event, Object* object) {
    if (!object) return false;
    if constexpr (std::is_void_v<Payload>) {
        emit(event);
    } else {
        emit(event, object);
    }
    object->clickResponse();
    return true;
}

void offerToHire(const StaffMember& member) {
    BVResUtil::playSfx("btn.wav");
    auto* shop = make_auto<UINewIAPPanel>();
    shop->showIapItemById(member.productId);
    UIMain::getInstance()->showPanelOnStack(shop);
}

}  // namespace

void BVScene::onClick(Vec2 point) {
    if (editMode_) return;
    clearSlotHighlight();
    if (tapMachine(point) || tapSlot(point) || tapCustomer(point) || tapLine(point) || tapFurnishing(point) ||
        tapFixedCharacter(point)) {
        return;
    }
    if (hit(map_->wareHouse, point)) emit(N_SCENE_CLICK_WAREHOUSE);
    tapStaff(point);
    tapMedicalCart(point);
    emit(N_SCENE_CLICK_NONE);
}

bool BVScene::tapMachine(Vec2 point) {
    return click(N_SCENE_CLICK_MACHINE, firstHit(machines_, point));
}

bool BVScene::tapSlot(Vec2 point) {
    VWMachineSlot* slot = firstHit(slots_, point);
    if (!slot) return false;
    if (slot->canClick()) {
        offerSlot(getMachineSlot(slot->lineX, slot->preferUnlockSlotY()));
    } else if (newCheckout_) {
        click(N_SCENE_CLICK_NEWCHECKOUT, newCheckout_);
    } else if (slot->lineX < 0) {
        emit(N_SCENE_CLICK_WAREHOUSE);
    } else {
        click(N_SCENE_CLICK_CHECKOUT, getCheckout(slot->lineX));
    }
    return true;
}

void BVScene::offerSlot(VWMachineSlot* slot) {
    if (!slot) return;
    focusAtBuilding(slot->tilePos, true);
    click(N_SCENE_CLICK_SLOT, slot);
    slot->highLight(true);
    highlightedSlot_ = slot;
}

void BVScene::clearSlotHighlight() {
    if (highlightedSlot_) highlightedSlot_->highLight(false);
    highlightedSlot_ = nullptr;
}

bool BVScene::tapCustomer(Vec2 point) {
    const auto isStaying = [](const VWCustomer* customer) { return customer->getState() != CUSTOMER_LEAVING; };
    VWCustomer* customer = firstHit(customers_, point, isStaying);
    if (!click(N_SCENE_CLICK_CUSTOMER, customer)) return false;
    focusAtTarget(customer);
    return true;
}

bool BVScene::tapLine(Vec2 point) {
    return click(N_SCENE_CLICK_CHECKOUT, firstHit(checkouts_, point)) ||
           click(N_SCENE_CLICK_NEWCHECKOUT, hit(newCheckout_, point));
}

bool BVScene::tapFurnishing(Vec2 point) {
    const auto hasVariants = [](VWDecoration* decoration) { return decoration->numMutations() > 1; };
    return click(N_SCENE_CLICK_STATUE, firstHit(map_->statues, point)) ||
           click(N_SCENE_CLICK_TELEPORTBOOTH, hit(map_->teleportBooth, point)) ||
           click(N_SCENE_CLICK_DECORATION, firstHit(map_->decorations, point, hasVariants));
}

bool BVScene::tapFixedCharacter(Vec2 point) {
    if (click(N_SCENE_CLICK_NPC, hit(map_->missionNpc, point))) return true;
    if (VWMPGNpc* gate = hit(map_->boardGameGate, point)) {
        gate->clickResponse();
        UIMain::getInstance()->showPanelOnStack(make_auto<UIMonopolyGameEntriesPanel>());
        return true;
    }
    click(N_SCENE_CLICK_CAMERAMAN, hit(map_->cameraMan, point));
    return click(N_SCENE_CLICK_TVMAN, hit(map_->tvMan, point));
}

void BVScene::tapStaff(Vec2 point) {
    for (const StaffMember& member : kStaff) {
        const auto found = buffNpcs_.find(member.role);
        if (found == buffNpcs_.end() || !hit(found->second, point)) continue;
        found->second->isEnabled() ? updateBuffNpcDialog(true, member.role) : offerToHire(member);
    }
}

void BVScene::tapMedicalCart(Vec2 point) {
    VWMedicalCart* cart = firstHit(medicalCarts_, point);
    if (!cart) return;
    cart->handleClick();
    emit(N_SCENE_CLICK_MEDICALCART);
}

void BVScene::showBooth() {
    focusAtTelephone();
    click(N_SCENE_CLICK_TELEPORTBOOTH, map_->teleportBooth);
}
