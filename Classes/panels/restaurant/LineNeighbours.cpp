// Weak stand-ins for bodies that others call; each gives way to its real body as soon as that exists.
#include "core/NotYet.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTurboMode.h"
#include "world/BVScene.h"
#include "world/UISyncScene.h"

[[gnu::weak]] void UISyncScene::hideGuideSquare() {
    NOT_YET("UISyncScene::hideGuideSquare");
}

[[gnu::weak]] void BVNewbeGuide::onTheSecondLineFinished() {
    NOT_YET("BVNewbeGuide::onTheSecondLineFinished");
}

[[gnu::weak]] void BVTurboMode::pickSome(int) {
    NOT_YET("BVTurboMode::pickSome");
}

[[gnu::weak]] VWMedicalCart* BVScene::getMedicalCartByKind(int) const {
    NOT_YET("BVScene::getMedicalCartByKind");
    return nullptr;
}
