// What a panel stack can hold.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class UIPanelStack;

class IStackablePanel : public stage::Node {
public:
    // Runs exactly once, however the panel goes: by its own button, the mask, the back key or `popAllPanels`.
    // This is where a panel pays whatever it still owes.
    virtual void onRemoveFromStack() {}
    virtual void onRemoveFromStackAnimated(std::function<void()> completion) = 0;

    // Null until pushed, and again once the removal has finished.
    UIPanelStack* ownerStack = nullptr;
    // For late callbacks to test: true from the start of the removal on.
    bool isRemoving = false;
};
