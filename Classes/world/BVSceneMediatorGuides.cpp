// The tutorial's guide square: where it is shown, and which taps take it away.
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/SceneEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVCustomerVO.h"
#include "model/BVFoodMachineVO.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/UISyncScene.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"
#include "world/VWMedicalCart.h"

namespace {

// Shows the tutorial's guide square on objects of the world and removes it when the player taps
// the right kind of object. The guide methods first bring the target into view and then point at
// it, and a target that is not in the scene is skipped. Tap handlers ask the tutorial which step
// or lesson is on before they hide anything, because all steps share the one square. Only the
// statue's pointer keeps a flag of its own.
constexpr int kFirstCartId = 1001;

bool isDue(const std::string& step) {
    return BVNewbeGuide::getInstance()->shouldGuide(step);
}

// Lessons are compared with the current talk state, whereas steps are asked for by name through
// isDue.
bool isTeaching(BVNewbeGuide::TalkState lesson) {
    return BVNewbeGuide::getInstance()->talkState == lesson;
}

}  // namespace

void BVSceneMediator::listenToGuidedTaps() {
    listeners_.on(N_SCENE_CLICK_CUSTOMER, this, &BVSceneMediator::onClickCustomer);
    listeners_.on(N_SCENE_CLICK_MACHINE, this, &BVSceneMediator::onClickFoodMachine);
    listeners_.on(N_SCENE_CLICK_CHECKOUT, this, &BVSceneMediator::onClickCheckout);
    listeners_.on(N_SCENE_CLICK_SLOT, this, &BVSceneMediator::onClickMachineSlot);
    listeners_.on(N_SCENE_CLICK_MEDICALCART, this, &BVSceneMediator::onClickMedicalCart);
    listeners_.on(N_SCENE_CLICK_STATUE, this, &BVSceneMediator::onClickStatue);
}

void BVSceneMediator::onClickCustomer() {
    if (isTeaching(BVNewbeGuide::kSellingCustomer)) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::onClickFoodMachine() {
    // Two separate pointers can stand on a machine: the one after its setup and the one of the
    // upgrade lesson.
    if (isDue("machineF") || isTeaching(BVNewbeGuide::kUpgradingMachine)) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::onClickCheckout() {
    if (isDue("line")) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::onClickMachineSlot() {
    if (isDue("slot") || isDue("machine")) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::onClickMedicalCart() {
    // Both steps must still be open; once either is done, a tap on a cart leaves the square alone.
    if (isDue("hospital3") && isDue("hospital4")) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::onClickStatue() {
    // Reading the flag also clears it, so only the first tap after guideUpgrade hides the square
    // and later taps cannot remove another step's.
    if (std::exchange(upgradeGuideShown_, false)) scene_->overlay()->hideGuideSquare();
}

void BVSceneMediator::pointAt(VWObject* object) {
    scene_->overlay()->showGuideSquare(object->getHitArea(), tr("点我"));
}

void BVSceneMediator::guideStep(const std::string& step, VWObject* object, const std::string& tip) {
    // Callers may pass the result of a lookup unchecked. Without an object, or once the step is
    // done, neither the square nor the report appears.
    if (!object || !isDue(step)) return;
    pointAt(object);
    ThinkingDataBridge::logTips(tip);
}

void BVSceneMediator::guideToBuilding(VWObject* building) {
    if (!building) return;
    // Drops the object the view may be following before it turns to a fixed place.
    scene_->focusAtTarget(nullptr);
    scene_->focusAtBuilding(building->tilePos, true);
    pointAt(building);
}

void BVSceneMediator::guideCastSauces() {
    guideToBuilding(scene_->getCheckout(0));
}

void BVSceneMediator::guideMachineUpgrade(const BVFoodMachineVO* record) {
    if (record) guideToBuilding(scene_->getMachineById(record->id));
}

void BVSceneMediator::guideUpgrade() {
    const std::vector<VWDecoration*>& statues = scene_->map()->statues;
    // The emptiness test must stay ahead of the back() calls below.
    if (statues.empty() || !isDue("lvup")) return;
    const BVDecorationVO* statue = statues.back()->decorationVO;
    scene_->focusAtTarget(nullptr);
    // The view aims ahead of the statue by its own size: at (12, 9) and 2 by 2 tiles, it focuses
    // (10, 7).
    scene_->focusAtTile(statue->x - statue->width, statue->y - statue->height, true);
    pointAt(statues.back());
    upgradeGuideShown_ = true;
}

void BVSceneMediator::guideSellCustomer(const BVCustomerVO* record) {
    VWCustomer* customer = record ? scene_->getCustomerById(record->id) : nullptr;
    if (!customer) return;
    scene_->focusAtTarget(customer);
    // The square gets the customer itself, not a hit area as in pointAt, since this target walks.
    scene_->overlay()->showGuideSquare(customer, tr("点我"));
}

void BVSceneMediator::guideBuildHospital() {
    VWMedicalCart* cart = scene_->getMedicalCartById(kFirstCartId);
    if (!cart) return;
    scene_->focusAtTarget(cart);
    pointAt(cart);
    scene_->setZoom(1);
}

void BVSceneMediator::guideSendCustomerToHospital() {
    scene_->guideSendCustomerToHospital();
}
