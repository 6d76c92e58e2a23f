// What the desktop shows in place of a rewarded video: a plain card in the player's language that covers the game and
// takes all input for three seconds. The back key (Escape) cancels it.
#pragma once

#include <functional>

#include "engine/render/ColorLayer.h"

namespace stage {
class Label;
}

namespace host {

class AdCard : public stage::ColorLayer {
public:
    // Shows itself over the running scene. `onEnd` is called once, also when that scene goes away.
    static void show(std::function<void(bool watched)> onEnd);

    explicit AdCard(std::function<void(bool watched)> onEnd);

    void update(float seconds) override;

protected:
    void onExit() override;

private:
    stage::Label* addLine(const std::string& text, float fontSize, float offsetY);
    void showSecondsLeft();
    void skip();

    std::function<void(bool watched)> onEnd_;
    stage::Label* countdown_ = nullptr;
    float secondsLeft_ = 3;
    bool skipped_ = false;
};

}  // namespace host
