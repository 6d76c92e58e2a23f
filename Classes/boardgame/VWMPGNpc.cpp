/*
 * Stands an animated figure on a single map tile.
 */
#include "boardgame/VWMPGNpc.h"

#include "BVResUtil.h"

bool VWMPGNpc::init(stage::Vec2 tile) {
    initFromTilePos(tile, 1, 1);
    body_ = addStanding("mpg_npc_gate_0", BVResUtil::getMPGNPCAnim());
    return true;
}
