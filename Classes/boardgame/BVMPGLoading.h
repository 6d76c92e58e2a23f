// The board game's loading screen: it loads the two sheets while a word fills with colour, and gives way to the board.
#pragma once

#include "engine/scene/Node.h"

class BVMPGLoading : public stage::Scene {
public:
    bool init(int level, int startCash, int customerCount, int customerCapacity);

    void initLoadingBar(bool english);
    void setLoadingPercentage(float fraction, bool english);
    void onLoadFinished();

private:
    void addBackdrops();
    void tick();

    int ticks_ = 0;
    stage::Node* bar_ = nullptr;
    // For the board.
    int level_ = 0;
    int startCash_ = 0;
    int customerCount_ = 0;
    int customerCapacity_ = 0;
};
