/*
 * Queues the engine's messages and shows them as alerts on a panel stack of its own. show puts a
 * message in waiting_ and runs update at once; if the alert's frames are not loaded yet, update
 * keeps itself running each frame until they are, then pushes everything in order of arrival. The
 * stack's callbacks switch the back key listener on and off.
 */
#include "ui/UIMessageOverlay.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"

#include "core/Lifetime.h"
#include "engine/scene/Director.h"
#include "ui/UIAlert.h"

using namespace stage;

namespace {

constexpr int kMaskOpacity = 100;

// The frames that an alert is drawn with.
constexpr const char* kAlertFrames[] = {"mainframe_0", "mainframe_0_pressed", "mainframe_1", "title_ornament",
                                        "button_green"};

bool picturesAreLoaded() {
    return std::ranges::all_of(kAlertFrames, [](const char* frame) { return SpriteFrame::find(frame) != nullptr; });
}

}  // namespace

void UIMessageOverlay::install() {
    director().setMessagePresenter([](const std::string& title, const std::string& text) {
        // The overlay is made on the first message and found again on later ones.
        auto* overlay = dynamic_cast<UIMessageOverlay*>(director().overlay());
        if (!overlay) {
            overlay = make_auto<UIMessageOverlay>();
            director().setOverlay(overlay);
        }
        overlay->show(title, text);
    });
}

bool UIMessageOverlay::init() {
    stack_ = make_auto<UIPanelStack>();
    addChild(stack_);
    stack_->addMask(kMaskOpacity, [this] { closeTop(); });
    stack_->onPushCallback = [this](IStackablePanel*) { followStack(); };
    stack_->onRemoveCallback = [this](IStackablePanel*) { followStack(); };
    backKey_ = listenToKeys(this, {.pressed =
                                       [this](int key) {
                                           if (key == kKeyBack) closeTop();
                                       },
                                   .swallows = true});
    // The stack is still empty, so this switches the listener off. Left on, it would swallow the
    // back key with no message in sight.
    followStack();
    return true;
}

void UIMessageOverlay::show(const std::string& title, const std::string& text) {
    waiting_.push_back({title, text});
    update(0);
}

void UIMessageOverlay::update(float) {
    // With messages waiting this asks for another frame; with none it stops the updates.
    if (waiting_.empty() || !picturesAreLoaded()) return setUpdating(!waiting_.empty());
    // The list is emptied before the loop, so a message added during a push doesn't change the
    // list being walked.
    for (const Message& message : std::exchange(waiting_, {})) push(message);
    setUpdating(false);
}

void UIMessageOverlay::push(const Message& message) {
    auto* alert = make_auto<UIAlert>(UIAlert::messageHeightOf(message.text));
    alert->showMessage(message.title, message.text);
    stack_->push(alert);
    log("UIMessageOverlay => shown: %s", message.title);
}

void UIMessageOverlay::closeTop() {
    if (auto* alert = dynamic_cast<UIAlert*>(stack_->top())) alert->closeMe();
}

// The screen below hears the back key only while no message is shown.
void UIMessageOverlay::followStack() {
    // A removal reports here only after its closing animation, so the back key stays swallowed
    // until the last alert is gone.
    backKey_->setEnabled(stack_->top() != nullptr);
}
