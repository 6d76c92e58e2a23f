/*
 * Stands the mission giver on one tile with a looping, mirrored picture, sets a mark over it on
 * request and hides that mark once he is clicked.
 */
#include "world/VWMissionNpc.h"

#include "BVResUtil.h"
#include "engine/render/Sprite.h"

bool VWMissionNpc::init(stage::Vec2 tile, eDirection /*facing*/) {
    initFromTilePos(tile, 1, 1);
    body_ = addStanding("npc_mission_00", BVResUtil::getMissionNpcAnim());
    body_->setScaleX(-1);
    return true;
}

void VWMissionNpc::highLight() {
    mark_.showOver(this, body_);
}

void VWMissionNpc::clickResponse() {
    VWObject::clickResponse();
    mark_.hide();
}
