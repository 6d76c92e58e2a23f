// Shows a throw whose value is already drawn: the die rolls and lands, a face reacts, and the panel leaves.
#pragma once

#include "boardgame/UIMPGPanelBase.h"

class UIDice : public stage::Node {
public:
    bool init(int value, std::function<void()> onLanded);
    void cleanSelf() { onLanded_(); }

private:
    std::function<void()> onLanded_;
};

class UIMDicePanel : public UIMPGPanelBase {
public:
    bool init(int value, std::function<void()> onLeave);

    void diceEnd();
    void showFace();
    void exit() { leaveAfter(onLeave_); }

private:
    std::function<void()> onLeave_;
    stage::Sprite* face_ = nullptr;
    int value_ = 0;
};
