// What the HUD's bars share: the number of a counter, and the flight of a collected drop into it.
#pragma once

#include "engine/text/Label.h"

namespace ui {

// Hangs from its top-left corner. A number too long for it wraps rather than shrinks.
stage::Label* addCounter(stage::Node* bar, const std::string& text, stage::Vec2 topLeft, float width,
                         stage::HAlign align);

struct Flight {
    float seconds = 0.7f;
    float easeRate = 1.2f;
    float settleSeconds = 0.2f;
};

// Carries a drop along a random curve onto the middle of its sibling `icon` and brings it to full size.
stage::Action* flightInto(const stage::Node* icon, const stage::Node* drop, const Flight& flight = {});

}  // namespace ui
