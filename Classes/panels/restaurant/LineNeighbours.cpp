// Weak stand-ins for what the line panels call; each gives way to its real body as soon as that exists.
#include "core/NotYet.h"
#include "features/BVNewbeGuide.h"
#include "world/UISyncScene.h"

[[gnu::weak]] void UISyncScene::hideGuideSquare() {
    NOT_YET("UISyncScene::hideGuideSquare");
}

[[gnu::weak]] void BVNewbeGuide::onTheSecondLineFinished() {
    NOT_YET("BVNewbeGuide::onTheSecondLineFinished");
}
