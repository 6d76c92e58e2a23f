// One slot of a storage grid: an open box or a lock, either of which reacts to a tap. It hangs from its top-left
// corner.
#pragma once

#include <functional>

#include "engine/widgets/Button.h"

class UIStack : public stage::Node {
public:
    bool init();

    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    // The picture is scaled uniformly to this width. The node itself keeps size 0, so that its origin stays put.
    void setSize(stage::Size size) override;
    stage::Size getSize() const { return slotSize_; }
    void setCallBacks(std::function<void()> onFrameClick, std::function<void()> onLockClick);

private:
    void makeButton();

    stage::Button* button_ = nullptr;
    bool locked_ = false;
    stage::Size slotSize_;
    std::function<void()> onFrameClick_;
    std::function<void()> onLockClick_;
};
