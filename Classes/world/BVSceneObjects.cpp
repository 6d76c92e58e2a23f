// The world objects that stand for the model's records: making them, finding them by id and removing them.
#include <algorithm>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/base/Random.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/UTShadowManager.h"
#include "world/VWBuffNpc.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWCustomerExplosion.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"
#include "world/VWMedicalCart.h"
#include "world/VWNewCheckout.h"
#include "world/VWPantry.h"
#include "world/VWVehicle.h"
#include "world/VWWareHouse.h"

namespace {

// A cart's tile is its front corner, and those who queue beside it must draw over it.
constexpr int kCartDepthShift = -45000;

template <class Key, class Object>
Object* lookUp(const std::map<Key, Object*>& registry, const Key& key) {
    const auto found = registry.find(key);
    return found == registry.end() ? nullptr : found->second;
}

template <class Object>
Object* take(std::map<int, Object*>& registry, int key) {
    const auto entry = registry.extract(key);
    return entry ? entry.mapped() : nullptr;
}

template <class Object>
Object* placeOn(BVTiledMap* map, Object* object) {
    map->orderLayer()->addChild(object);
    return object;
}

BVMedicalCartVO* cartRecordOfKind(int kind) {
    BVGameModel* model = BVGameModel::getInstance();
    BVMedicalCartVO* cart = model->getMedicalCartByKind(kind);
    return cart ? cart : model->addNewMedicalCart({.id = detailedIdOf(kind, 1)});
}

}  // namespace

VWCheckout* BVScene::addLine(BVLineVO* line) {
    return checkouts_[line->lineX] = placeOn(map_, VWCheckout::create(line));
}

VWCheckout* BVScene::getCheckout(int lineX) const {
    return lookUp(checkouts_, lineX);
}

VWPantry* BVScene::addLinePantry(int lineX) {
    return pantries_[lineX] = placeOn(map_, VWPantry::create(lineX));
}

VWPantry* BVScene::getPantry(int lineX) const {
    return lookUp(pantries_, lineX);
}

void BVScene::addOrDelNewLine(int lineX) {
    if (lineX < 0) {
        if (newCheckout_) std::exchange(newCheckout_, nullptr)->removeFromParent();
        return;
    }
    if (!newCheckout_) newCheckout_ = placeOn(map_, VWNewCheckout::create());
    newCheckout_->setPos(rule::tilePos4Checkout(lineX));
}

VWMachineSlot* BVScene::addSlot(int lineX, int slotY) {
    if (VWMachineSlot* slot = getMachineSlot(lineX, slotY)) return slot;
    return slots_[rule::calcSlotId(lineX, slotY)] = placeOn(map_, make_auto<VWMachineSlot>(lineX, slotY));
}

void BVScene::delSlot(int lineX, int slotY) {
    if (VWMachineSlot* slot = take(slots_, rule::calcSlotId(lineX, slotY))) slot->removeFromParent();
}

VWMachineSlot* BVScene::getMachineSlot(int lineX, int slotY) const {
    return lookUp(slots_, rule::calcSlotId(lineX, slotY));
}

VWFoodMachine* BVScene::addMachine(BVFoodMachineVO* record) {
    clearSlotHighlight();
    auto* machine = make_auto<VWFoodMachine>(record);
    if (!machine) return nullptr;
    if (crazyLines_.contains(record->lineX)) machine->enterCrazyMode();
    return machines_[record->id] = placeOn(map_, machine);
}

void BVScene::delMachine(const BVFoodMachineVO* record) {
    if (VWFoodMachine* machine = take(machines_, record->id)) machine->startRemove();
}

void BVScene::delMachineNoAnimi(const BVFoodMachineVO* record) {
    if (VWFoodMachine* machine = take(machines_, record->id)) machine->removeFromParent();
}

void BVScene::showMachinesAfresh() {
    for (const auto& [id, record] : BVGameModel::getInstance()->machines) {
        delMachineNoAnimi(record);
        if (VWFoodMachine* machine = addMachine(record)) machine->validateIsBuilding();
    }
}

VWFoodMachine* BVScene::getMachineById(int id) const {
    return lookUp(machines_, id);
}

void BVScene::changeMachineIntoCrazyModeByLineX(bool crazy, int lineX) {
    crazyLines_.erase(lineX);
    if (crazy) crazyLines_.insert(lineX);
    for (const auto& [id, machine] : machines_) {
        if (machine->machineVO->lineX != lineX) continue;
        crazy ? machine->enterCrazyMode() : machine->exitCrazyMode();
    }
}

VWCustomer* BVScene::addCustomer(BVCustomerVO* record) {
    return customers_[record->id] = placeOn(map_, make_auto<VWCustomer>(record));
}

void BVScene::delCustomer(const BVCustomerVO* record) {
    VWCustomer* customer = take(customers_, record->id);
    if (!customer) return;
    BVGameModel::getInstance()->releaseCustomerRecord(record->id);
    stayingCustomers_.erase(record->id);
    if (cameraTarget_ == customer) focusAtTarget(nullptr);
    customer->removeFromParent();
}

VWCustomer* BVScene::getCustomerById(int id) const {
    return lookUp(customers_, id);
}

void BVScene::customerSick(const BVCustomerVO* record) {
    if (VWCustomer* customer = getCustomerById(record->id)) customer->setSick();
}

void BVScene::customerExplode(const BVCustomerVO* record) {
    if (VWCustomer* customer = getCustomerById(record->id)) placeOn(map_, customer->getExplosion());
    delCustomer(record);
}

void BVScene::recoverAllShadows() {
    UTShadowManager* shadows = UTShadowManager::getInstance();
    shadows->startScheduler();
    for (const auto& [id, customer] : customers_) {
        if (!customer->customerVO->sauceEffects.empty()) shadows->addShadowsTo(customer, map_->orderLayer());
    }
}

void BVScene::addBuffNpc(const std::string& role, bool enabled) {
    if (!map_->orderLayer() || !VWObject::mapMetaVO) return;
    if (!buffNpcs_.contains(role)) buffNpcs_[role] = placeOn(map_, make_auto<VWBuffNpc>(role));
    buffNpcs_[role]->setEnable(enabled);
}

void BVScene::updateBuffNpcDialog(bool show, const std::string& role) {
    if (VWBuffNpc* speaker = lookUp(buffNpcs_, role)) speaker->headChat(getNPCDialog(role), false, show);
}

std::string BVScene::getNPCDialog(const std::string& role) {
    const auto& amounts = BVGameModel::getInstance()->tables.npcDialogAmounts;
    const auto found = amounts.find(role);
    if (found == amounts.end() || found->second < 1) return "";
    return tr(stage::format("%sDialog%02d", role, stage::randomInt(0, found->second - 1)));
}

void BVScene::initHostipalDisplay() {
    medicalCarts_.clear();
    for (const auto& [kind, tile] : map_->meta()->hospitalPoints) {
        BVMedicalCartVO* record = cartRecordOfKind(kind);
        if (!record) continue;
        record->tile = tile;
        record->idle = true;
        VWMedicalCart* cart = medicalCarts_[kind] = placeOn(map_, make_auto<VWMedicalCart>(record));
        cart->setZOrder(cart->zOrder() + kCartDepthShift);
    }
}

VWMedicalCart* BVScene::getMedicalCartById(int id) const {
    VWMedicalCart* cart = getMedicalCartByKind(kindOf(id));
    return cart && cart->cartVO->id == id ? cart : nullptr;
}

VWMedicalCart* BVScene::getMedicalCartByKind(int kind) const {
    return lookUp(medicalCarts_, kind);
}

void BVScene::removeHospitalRelated() {
    for (const auto& [id, customer] : customers_) customer->delSickIcon();
    for (const auto& [kind, cart] : medicalCarts_) cart->cleanQueues();
    medicalCarts_.clear();
}

void BVScene::replaceAllTypeDec(int variant, const std::string& resId) {
    BVGameModel* model = BVGameModel::getInstance();
    for (VWDecoration* decoration : map_->decorations) {
        const BVDecorationVO* record = decoration->decorationVO;
        if (record->resId != resId) continue;
        decoration->setMutantId(variant);
        model->decoSetMutantMemory(record->x, record->y, resId, variant);
    }
    model->writeToMutantDisk();
}

VWDecoration* BVScene::getRandomDec() const {
    std::vector<VWDecoration*> choices = map_->decorations;
    std::erase_if(choices, [](VWDecoration* decoration) { return decoration->numMutations() <= 1; });
    return choices.empty() ? nullptr : choices[BVGameModel::getRandomInt(0, static_cast<int>(choices.size()) - 1)];
}

VWWareHouse* BVScene::getWareHouse() const {
    return map_->wareHouse;
}

void BVScene::unlockWareHouse() {
    if (VWWareHouse* wareHouse = getWareHouse()) wareHouse->unlock();
}

void BVScene::launchAVehicle(eDirection direction, stage::Vec2 from, stage::Vec2 to) {
    placeOn(map_, make_auto<VWVehicle>(direction, from))->move(to);
}

void BVScene::removeAllSceneItems() {
    // Whoever waits for the end of a raise must hear of it, although its tiles go with the map.
    finishRaise();
    customers_.clear();
    stayingCustomers_.clear();
    checkouts_.clear();
    pantries_.clear();
    slots_.clear();
    machines_.clear();
    buffNpcs_.clear();
    highlightedSlot_ = nullptr;
    newCheckout_ = nullptr;
}
