// Weak stand-ins for what the medical cart calls; each gives way to its real body as soon as that exists.
#include "core/NotYet.h"
#include "features/BVNewbeGuide.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/UISyncScene.h"
#include "world/VWCustomer.h"

// The weak attribute lets the linker prefer an ordinary definition of the same function without
// reporting a duplicate; this holds for all the functions below.
[[gnu::weak]] void BVNewbeGuide::showMedicalCartIntro(int) {
    NOT_YET("BVNewbeGuide::showMedicalCartIntro");
}

[[gnu::weak]] void BVNewbeGuide::setGuided(const std::string&) {
    NOT_YET("BVNewbeGuide::setGuided");
}

[[gnu::weak]] void BVSceneMediator::onCustomerDropCoin(VWCustomer*, int) {
    NOT_YET("BVSceneMediator::onCustomerDropCoin");
}

[[gnu::weak]] void BVSceneMediator::guideBuildHospital() {
    NOT_YET("BVSceneMediator::guideBuildHospital");
}

// There is no instance to hand out, so the result is null and must be checked before drop is
// called on it.
[[gnu::weak]] UISyncScene* UISyncScene::getInstance() {
    NOT_YET("UISyncScene::getInstance");
    return nullptr;
}

// The parameters stay unnamed because the body uses none of them.
[[gnu::weak]] void UISyncScene::drop(eDropType, int, float, float, float, bool) {
    NOT_YET("UISyncScene::drop");
}

[[gnu::weak]] void VWCustomer::setSecured() {
    NOT_YET("VWCustomer::setSecured");
}

[[gnu::weak]] void VWCustomer::setSick() {
    NOT_YET("VWCustomer::setSick");
}

[[gnu::weak]] void VWCustomer::goToHospital(VWMedicalCart*) {
    NOT_YET("VWCustomer::goToHospital");
}

// Null for every id, so a caller has to cope with a customer that is not found.
[[gnu::weak]] VWCustomer* BVScene::getCustomerById(int) const {
    NOT_YET("BVScene::getCustomerById");
    return nullptr;
}
