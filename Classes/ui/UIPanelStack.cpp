#include "ui/UIPanelStack.h"

#include "core/Lifetime.h"
#include "engine/events/Input.h"

namespace {

constexpr int kBaseZOrder = 10;
constexpr int kZOrderStep = 10;

}  // namespace

UIPanelStack::~UIPanelStack() {
    removeAll();
    for (Node* child : children()) {
        if (auto* panel = dynamic_cast<IStackablePanel*>(child)) panel->ownerStack = nullptr;
    }
}

void UIPanelStack::push(IStackablePanel* panel) {
    if (!panel) return;
    const int zOrder = topZOrder() + kZOrderStep;
    panel->ownerStack = this;
    panels_.emplace_back(panel);
    addChild(panel, zOrder);
    if (onPushCallback) onPushCallback(panel);
}

void UIPanelStack::remove(IStackablePanel* panel, bool recursive) {
    if (std::erase_if(panels_, [&](const auto& entry) { return entry == panel; }) == 0) return;
    panel->isRemoving = true;
    panel->onRemoveFromStack();
    stage::removeInputListeners(panel, recursive);
    panel->onRemoveFromStackAnimated(whileAlive(this, [this, panel] {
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
