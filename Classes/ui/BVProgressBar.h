// A framed bar with an icon at its left, whose fill is uncovered from the left. It hangs from its top-left corner.
#pragma once

#include "engine/render/NineSlice.h"

class BVProgressBar : public stage::Node {
public:
    bool init(bool useFirstFill = false);
    bool init(stage::Vec2 position, stage::Size size, stage::Node* parent, bool useFirstFill = false);

    void setPreferredSize(stage::Size size);
    // 0 to 1.
    void setRatio(float ratio);
    float getRatio() const { return ratio_; }
    void setIcon(const std::string& frameName) { icon_->setFrame(frameName); }
    stage::Sprite* getIcon() const { return icon_; }

private:
    stage::Sprite* icon_ = nullptr;
    stage::NineSlice* barFrame_ = nullptr;
    stage::NineSlice* barFill_ = nullptr;
    stage::Sprite* fillStencil_ = nullptr;
    float fullScale_ = 0;
    float ratio_ = 0;
};
