// The base of the board game's pop-ups: their size, the dimmed backdrop, and the slide in and out. The origin is the
// panel's middle. A panel takes one answer: once it is leaving, its buttons do nothing.
#pragma once

#include <functional>

#include "boardgame/BoardViews.h"

class UIMPGPanelBase : public stage::Node {
public:
    static float getPanelScale();

    // The last step of a derived panel's own `init`. A modal panel lets no touch through.
    bool init(bool modal);
    // Slides out after the delay.
    void onExit(float delay);
    // Some panels hide this with an `exit` of their own; the slide always ends in this one.
    void exit() { removeFromParent(); }
    bool isLeaving() const { return leaving_; }

protected:
    using Node::onExit;

    struct KeyLayout {
        // Pressed, it shows the frame of this name followed by "Down".
        const char* frame = "MPGGreenBtn";
        stage::Rect box;  // by its middle
        std::string_view caption;
        float captionSize = 32;
        float captionLift = 2;
    };

    // Gives the answer and slides out, unless the panel has been answered already.
    void leaveAfter(const std::function<void()>& answer);

    void addTitle(const std::string& text, float y, float fontSize = 32);
    stage::Button* addButton(const std::string& frame, const std::string& pressedFrame, stage::Vec2 centre,
                             std::function<void()> onClick);
    stage::Button* addKey(const KeyLayout& layout, std::function<void()> onClick);
    void addCloseButton(stage::Vec2 centre, std::function<void()> onClick);

private:
    bool leaving_ = false;
};
