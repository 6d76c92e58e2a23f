// A short text of digits and colons, written with one sprite for each character.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class VWSpriteNum : public stage::Node {
public:
    // The "%s" of the frame name stands for a digit or the word "colon"; `step` leads from one character to the next.
    bool init(const std::string& frameFormat, stage::Vec2 step);

    void setText(const std::string& text);

private:
    std::string frameFormat_;
    stage::Vec2 step_;
};
