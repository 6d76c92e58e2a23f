// Gathers the accountant's tips and, after a pause, pays them into the cash in about twenty steps. It hangs from its
// top-left corner.
#pragma once

#include <cstdint>

#include "core/Events.h"
#include "engine/scene/Node.h"

namespace stage {
class Label;
}

class UIAccountentBar : public stage::Node {
public:
    bool init();

    // Each tip starts the pause afresh.
    void pickUpAccountantTips(std::int64_t amount);

private:
    void addCoin(std::int64_t amount);
    void setAnimiated(bool animated);
    void decreaserUpdate();
    void payOut(std::int64_t amount);

    Listeners listeners_;
    stage::Node* icon_ = nullptr;
    stage::Label* amountLabel_ = nullptr;
    std::int64_t pending_ = 0;
    std::int64_t step_ = 1;
};
