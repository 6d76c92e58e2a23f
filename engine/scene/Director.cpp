/*
 * Turns requests made at any moment into one ordered frame. The scene calls merely edit the stack;
 * the next tick compares its top with the running scene and makes the switch, taking the overlay
 * along. Work from other threads waits in a locked mailbox until a tick collects it. The view and
 * design sizes together give the scale and the viewport.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/render/Uploads.h"
#include "engine/scene/Scheduler.h"

namespace stage {
namespace {

class Mailbox {
public:
    void post(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    std::vector<std::function<void()>> collect() {
        const std::lock_guard lock(mutex_);
        // Swapped out whole, so the work runs outside the lock and may itself post more.
        return std::exchange(work_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

Mailbox& mailbox() {
    // Never deleted, so a thread that posts while the process exits still finds a live mutex.
    static auto* instance = new Mailbox;
    return *instance;
}

}  // namespace

Director& director() {
    static auto* instance = new Director;
    return *instance;
}

void runOnEngineThread(std::function<void()> work) {
    mailbox().post(std::move(work));
}

void Director::openView(const std::string& title, Size size) {
    if (display_) display_->open(title, size);
}

void Director::messageBox(const std::string& title, const std::string& text) {
    log("%s: %s", title, text);
    if (messagePresenter_) messagePresenter_(title, text);
}

void Director::setOverlay(Node* overlay) {
    if (overlay_ == overlay) return;
    if (overlay_) overlay_->removeFromParent();
    overlay_ = overlay;
    carryOverlayInto(running_);
}

void Director::carryOverlayInto(Scene* scene) {
    if (!overlay_ || !scene || overlay_->parent() == scene) return;
    // Leaving a scene only pauses the overlay; the scene's clean-up must not end its timers and listeners.
    overlay_->detach();
    scene->addChild(overlay_, std::numeric_limits<int>::max());
}

void Director::setDesignSize(Size size) {
    // A design height of 640 in a view of 1920 x 1080 gives a width of about 1137.8.
    visibleSize_ = {size.height * viewSize_.width / viewSize_.height, size.height};
}

float Director::pixelsPerPoint() const {
    return viewport().height / visibleSize_.height;
}

Rect Director::viewport() const {
    const float fit = std::min(viewSize_.width / visibleSize_.width, viewSize_.height / visibleSize_.height);
    Size covered{std::round(visibleSize_.width * fit), std::round(visibleSize_.height * fit)};
    // Rounding the covered pixels alone must not leave a sliver of border.
    const auto nearly = [&](float a, float b) { return std::abs(a - b) <= std::ceil(fit); };
    // A screen of 1137 x 640 in a view of 1920 x 1080 has a fit of 1.6875 and covers 1919 pixels
    // across; one missing pixel is within the tolerance of 2, so it fills the view.
    if (nearly(covered.width, viewSize_.width) && nearly(covered.height, viewSize_.height)) covered = viewSize_;
    const Vec2 corner = viewSize_.centre() - covered.centre();
    return {Vec2{std::floor(corner.x), std::floor(corner.y)}, covered};
}

void Director::replaceScene(Scene* scene) {
    // Held here because popping may drop the last other reference to this very scene.
    const Ref<Scene> next = scene;
    popScene();
    pushScene(next);
}

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
}

void Director::popScene() {
    if (!stack_.empty()) stack_.pop_back();
}

void Director::showTopScene() {
    const Ref<Scene> top = stack_.empty() ? nullptr : stack_.back().get();
    if (top == running_) return;
    if (running_) {
        if (overlay_ && overlay_->parent() == running_) overlay_->detach();
        running_->exit();
        // A scene still on the stack keeps its timers and actions for its return; one that has
        // left it is cleaned up.
        if (std::ranges::none_of(stack_, [this](const auto& scene) { return scene == running_; })) running_->cleanUp();
    }
    running_ = top;
    if (running_) running_->enter();
    carryOverlayInto(running_);
    // Only after the new scene has entered, so that cached textures it shares with the old one
    // survive.
    Texture::unloadUnused();
    uploads::finish();
}

void Director::tick(double seconds) {
    // Collected before anything runs, so work posted during this frame waits for the next.
    const auto posted = mailbox().collect();
    const auto completions = http::takeCompletions();
    showTopScene();
    uploads::advance();
    if (!paused_) scheduler().advance(seconds);
    for (const auto& completion : completions) completion();
    for (const auto& work : posted) work();
    settings().flushChanges();
    drainAutoreleasePool();
}

}  // namespace stage
