/*
 * Stands a still picture on a footprint of 3 by 2 tiles, first at tile (0, 0).
 */
#include "world/VWNewCheckout.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"

VWNewCheckout* VWNewCheckout::create() {
    return make_auto<VWNewCheckout>();
}

bool VWNewCheckout::init() {
    initFromTilePos({}, 3, 2);
    site_ = addStanding(BVResUtil::getNewLineInitFrame());
    return true;
}
