// The column of buttons at the HUD's right edge, and the population counter in its bottom-left corner.
#pragma once

#include "core/Events.h"
#include "core/events/Payloads.h"
#include "engine/scene/Node.h"

namespace stage {
class Label;
}

class UIBottomMenu : public stage::Node {
public:
    bool init();

    void setPopulation(int customers, int capacity);
    void flyDropCapacity(const DropVO* drop);
    // The button whose actions stop when the shop opens; the shop button at first.
    void showDiscount(stage::Node* button) { discountButton_ = button; }

private:
    stage::Node* addMenuButton(int row, const char* frame, const char* pressedFrame, std::function<void()> onClick);
    void addPopulationCounter();
    void onShareButtonClick();

    Listeners listeners_;
    stage::Ref<stage::Node> discountButton_;
    stage::Node* populationIcon_ = nullptr;
    stage::Label* populationLabel_ = nullptr;
};
