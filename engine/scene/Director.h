// Runs the frames: owns the stack of scenes, maps design points onto the view, and takes work from other threads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace stage {

// What the director needs of a window. A run without one, such as a unit test, has a view of 1136 x 640.
class Display {
public:
    virtual ~Display() = default;
    virtual bool isOpen() const = 0;
    // Reports the size it really got through Director::setViewSize.
    virtual void open(const std::string& title, Size size) = 0;
};

// How the game shows the player a message: inside its own frame, while the frames go on.
using MessagePresenter = std::function<void(const std::string& title, const std::string& text)>;

class Director {
public:
    void setDisplay(Display* display) { display_ = display; }
    bool hasView() const { return display_ && display_->isOpen(); }
    void openView(const std::string& title, Size size);
    // Logs the message and hands it to the presenter, if there is one, and returns at once.
    void messageBox(const std::string& title, const std::string& text);
    void setMessagePresenter(MessagePresenter presenter) { messagePresenter_ = std::move(presenter); }

    // A node over every scene that runs: it moves into each new one as its topmost child, so that it is drawn last
    // and offered touches and keys first. Null removes it.
    void setOverlay(Node* overlay);
    Node* overlay() const { return overlay_; }

    // The height is kept and the width follows the view's aspect. Screens lay themselves out once, so a view that is
    // resized later shows the same area, scaled to fit.
    void setDesignSize(Size size);
    // The screen in design points; its origin is always (0, 0).
    Size visibleSize() const { return visibleSize_; }
    Size viewSize() const { return viewSize_; }
    void setViewSize(Size pixels) { viewSize_ = pixels; }
    // The pixels of the view that the screen covers, from the bottom left.
    Rect viewport() const;
    float pixelsPerPoint() const;

    // Changes take effect at the start of the next frame. A scene under a pushed one is paused.
    Scene* runningScene() const { return running_; }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    // While paused, frames are drawn but timers and actions stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // While not animating, the main loop runs no frames at all.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Asks the main loop to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // One frame's logic: scene change, actions, timers, HTTP completions, posted work, the autorelease pool.
    void tick(double seconds);

private:
    void showTopScene();
    void carryOverlayInto(Scene* scene);

    static constexpr Size kDefaultView{1136, 640};

    Display* display_ = nullptr;
    MessagePresenter messagePresenter_;
    Ref<Node> overlay_;
    Size viewSize_ = kDefaultView;
    Size visibleSize_ = kDefaultView;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    double frameInterval_ = 1.0 / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

inline Size visibleSize() {
    return director().visibleSize();
}

// From any thread, the engine's included: `work` runs on the engine thread in a later frame.
void runOnEngineThread(std::function<void()> work);

}  // namespace stage
