// The gauge at the bottom of the HUD: it fills with happiness drops, offers turbo mode when full and drains while that
// runs. It waits below the screen until it is shown.
#pragma once

#include "core/events/Payloads.h"
#include "engine/scene/Node.h"

namespace stage {
class Sprite;
}

class UIHappinessBar : public stage::Node {
public:
    bool init();

    void show();
    // 0 to 1.
    void setPercent(float fill);
    // Empty when there is no maximum.
    void setPercent(int parts, int max);
    float getPercent() const { return stencil_->scaleX(); }

    void setTurboReady();
    void setTurbo(bool on);
    void flyDrop(const DropVO* drop);

private:
    void addFill();
    void addLaunchButton();
    void offerLaunch(bool offered);

    stage::Node* stencil_ = nullptr;
    stage::Sprite* icon_ = nullptr;
    stage::Node* launchLabel_ = nullptr;
    stage::Node* launchButton_ = nullptr;
    stage::Ref<stage::Node> coins_;
};
