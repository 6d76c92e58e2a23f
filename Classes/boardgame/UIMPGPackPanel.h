// What the player has collected so far in this game, as a grid of icons.
#pragma once

#include "boardgame/BoardRules.h"
#include "boardgame/UIMPGPanelBase.h"

class BVMonopolyGame;

class UIMPGPackPanel : public UIMPGPanelBase {
public:
    static stage::Vec2 get_pos_by_index(int index, int columns, stage::Size cell, stage::Vec2 origin);

    bool init(const board::Results& pack, BVMonopolyGame* game);
    // Leaves through the scene's stack of panels.
    void exit();

private:
    BVMonopolyGame* game_ = nullptr;
};
