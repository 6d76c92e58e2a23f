// The player's figure on the board: it stands facing one of the four directions, or steps to the next cell.
#pragma once

#include "boardgame/BoardRules.h"
#include "engine/render/Sprite.h"

class VWMonoPolyMainRole : public stage::Node {
public:
    static constexpr float kStepSeconds = 0.4f;

    bool init(stage::Vec2 position, stage::Size cellStep, int hero);

    void set_direction(board::Direction direction, bool idle);
    void step_next(board::Direction direction);

private:
    stage::Sprite* sprite_ = nullptr;
    stage::Vec2 goal_;  // where it stands, or will once its step is over
    stage::Size cellStep_;
    int hero_ = 0;
};
