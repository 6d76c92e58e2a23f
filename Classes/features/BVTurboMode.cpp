#include "features/BVTurboMode.h"

#include "core/NotYet.h"

BVTurboMode* BVTurboMode::getInstance() {
    NOT_YET("BVTurboMode::getInstance");
    static auto* instance = new BVTurboMode;
    return instance;
}

BVTurboMode::BVTurboMode() = default;

int BVTurboMode::getPart() const {
    NOT_YET("BVTurboMode::getPart");
    return 0;
}

int BVTurboMode::getMax() const {
    NOT_YET("BVTurboMode::getMax");
    return 0;
}

void BVTurboMode::launchTurbo() {
    NOT_YET("BVTurboMode::launchTurbo");
}
