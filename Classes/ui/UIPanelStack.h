// The open panels, bottom first. Its owner decides what the dim mask and the back key close.
#pragma once

#include <functional>
#include <vector>

#include "ui/IStackablePanel.h"

class UIPanelStack : public stage::Node {
public:
    ~UIPanelStack() override;

    // Dims whatever lies under the top panel, and takes the taps there.
    void addMask(int opacity, std::function<void()> onClick);

    void push(IStackablePanel* panel);
    // The panel leaves the stack and stops hearing touches at once, and stays on screen while it animates out.
    void remove(IStackablePanel* panel, bool recursive = true);
    void removeAll();

    const std::vector<stage::Ref<IStackablePanel>>& panels() const { return panels_; }
    IStackablePanel* top() const { return panels_.empty() ? nullptr : panels_.back().get(); }
    // One below this is the place for a mask under the top panel and over all the others.
    int topZOrder() const;

    std::function<void(IStackablePanel*)> onPushCallback;
    // Runs when the closing animation has ended.
    std::function<void(IStackablePanel*)> onRemoveCallback;

private:
    void placeMask();

    stage::Node* mask_ = nullptr;
    std::vector<stage::Ref<IStackablePanel>> panels_;
};
