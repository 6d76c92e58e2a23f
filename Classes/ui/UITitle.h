// The cover's dressing: the game's title, whose pieces rise into place, and a dish that fades in and bobs.
#pragma once

#include "engine/scene/Node.h"

class UITitle : public stage::Node {
public:
    static UITitle* create();

    bool init();
    // Of the unscaled pieces, with their spacing.
    float getWidth() const;

private:
    stage::Node* addPiece(const std::string& frameName, float x, float delay);
};

class UICuisine : public stage::Node {
public:
    static UICuisine* create();

    void show(float delay, float x, float y);

private:
    void showDelay();
};
