/*
 * Keeps open panels in panels_ and draws them as children, with one mask moved to just under the
 * top panel. A closing panel leaves panels_ at once but stays a child until its animation ends, so
 * top() already names the next panel meanwhile.
 */
#include "ui/UIPanelStack.h"

#include "core/Lifetime.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"

namespace {

constexpr int kBaseZOrder = 10;
constexpr int kZOrderStep = 10;
// In screens: the mask shrinks and shakes with the stack, and still has to cover everything.
constexpr float kMaskExtent = 5;

}  // namespace

UIPanelStack::~UIPanelStack() {
    removeAll();
    // Closing panels are no longer in panels_ but are still children, and their ownerStack would
    // point to a destroyed stack.
    for (Node* child : children()) {
        if (auto* panel = dynamic_cast<IStackablePanel*>(child)) panel->ownerStack = nullptr;
    }
}

void UIPanelStack::addMask(int opacity, std::function<void()> onClick) {
    stage::Button* mask = stage::Button::fromFile("indicatorBG.png");
    mask->setSize(stage::visibleSize() * kMaskExtent);
    mask->setPosition(stage::visibleSize().centre());
    mask->setOpacity(opacity);
    mask->setOnClick(std::move(onClick));
    addChild(mask);
    mask_ = mask;
    placeMask();
}

void UIPanelStack::placeMask() {
    if (!mask_) return;
    mask_->setVisible(top() != nullptr);
    // The first panel gets z 20 and the mask 19; a second gets 30 and moves the mask to 29.
    mask_->setZOrder(topZOrder() - 1);
}

void UIPanelStack::push(IStackablePanel* panel) {
    if (!panel) return;
    const int zOrder = topZOrder() + kZOrderStep;
    panel->ownerStack = this;
    panels_.emplace_back(panel);
    addChild(panel, zOrder);
    placeMask();
    if (onPushCallback) onPushCallback(panel);
}

void UIPanelStack::remove(IStackablePanel* panel, bool recursive) {
    // A panel that isn't on the stack, or is already closing, stops here, so its removal can't run
    // twice.
    if (std::erase_if(panels_, [&](const auto& entry) { return entry == panel; }) == 0) return;
    panel->isRemoving = true;
    panel->onRemoveFromStack();
    stage::removeInputListeners(panel, recursive);
    panel->onRemoveFromStackAnimated(whileAlive(this, [this, panel] {
        // The mask moves only now, so it stays under the closing panel until the animation ends.
        // Detaching comes last, after the callback has used the panel.
        placeMask();
        if (onRemoveCallback) onRemoveCallback(panel);
        panel->ownerStack = nullptr;
        panel->removeFromParent();
    }));
}

void UIPanelStack::removeAll() {
    while (top()) remove(top());
}

int UIPanelStack::topZOrder() const {
    return top() ? top()->zOrder() : kBaseZOrder;
}
