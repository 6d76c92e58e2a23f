/*
 * Stands a line's pantry on the map and switches its one sprite between a looping animation and a
 * still picture.
 */
#include "world/VWPantry.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "model/rule.h"
#include "world/FixtureSprites.h"

VWPantry* VWPantry::create(int lineX) {
    return make_auto<VWPantry>(lineX);
}

bool VWPantry::initFromLine(int lineX) {
    initFromTilePos(rule::tilePos4Pantry(lineX), 6, 2);
    sprite_ = addStanding(BVResUtil::getStaticPantryUnavaiFrame());
    return true;
}

void VWPantry::setLineAvailable(bool available) {
    if (available) return play(sprite_, looping(BVResUtil::getPantryAnim()));
    // A loop left running would soon replace the still frame set below.
    stopPlaying(sprite_);
    sprite_->setFrame(BVResUtil::getStaticPantryUnavaiFrame());
}
