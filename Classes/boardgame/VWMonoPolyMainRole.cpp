/*
 * Draws the hero and walks him over the board one cell at a time. goal_ holds the cell he is
 * heading for, and set_direction picks the picture for each step or rest.
 */
#include "boardgame/VWMonoPolyMainRole.h"

#include "BVResUtil.h"
#include "boardgame/BoardViews.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"

using namespace stage;

bool VWMonoPolyMainRole::init(Vec2 position, Size cellStep, int hero) {
    goal_ = position;
    cellStep_ = cellStep;
    hero_ = hero;
    sprite_ = ui::addSprite(this, {.frame = BVResUtil::getMonopolyGameMainRoleIdleFrameName(true, hero)});
    setPosition(position);
    return true;
}

void VWMonoPolyMainRole::set_direction(board::Direction direction, bool idle) {
    const bool front = board::leadsToFront(direction);
    // Ends the idle loop or the last walk, which would otherwise go on changing the frame.
    sprite_->stopAllActions();
    // Mirroring lets one front and one back picture serve four directions.
    sprite_->setScaleX(direction == board::LEFT || direction == board::RIGHT ? 1 : -1);
    if (idle) {
        sprite_->setFrame(BVResUtil::getMonopolyGameMainRoleIdleFrameName(front, hero_));
        board::loop(sprite_, BVResUtil::getMonopolyGameMainRoleIdleAnim(front, hero_));
    } else {
        sprite_->setFrame(BVResUtil::getMonopolyGameMainRoleMoveFirst(front, hero_));
    }
}

void VWMonoPolyMainRole::step_next(board::Direction direction) {
    set_direction(direction, false);
    // Counts from the last goal, not from the current position, so a step begun early still ends
    // exactly on a cell.
    goal_ = board::getNextPosByDir(goal_, direction, cellStep_);
    run(act::moveTo(kStepSeconds, goal_));
    sprite_->run(act::animate(BVResUtil::getMonopolyGameMainRoleAnim(board::leadsToFront(direction), hero_)));
}
