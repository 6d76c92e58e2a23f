/*
 * Shows a ratio by stretching a stencil over a fill that itself keeps its full size, so the fill's
 * art is uncovered rather than squeezed. The parts are made by init, setPreferredSize then derives
 * the stencil's full scale, and setRatio applies it; until a size is set that scale is 0, and a
 * later size shows in the stencil only at the next setRatio.
 */
#include "ui/BVProgressBar.h"

#include <algorithm>

#include "engine/render/ClipNode.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kBorder = 4;
constexpr float kIconHeight = 40;

}  // namespace

bool BVProgressBar::init(bool useFirstFill) {
    icon_ = ui::addSprite(this, {.frame = "icon_process", .at = {-55, -3}, .anchor = anchor::kTopLeft});
    barFrame_ = ui::addFrame(this, {.frame = "frame_process", .box = {0, 0, 530, 45}});

    const char* fill = useFirstFill ? "process_content" : "process_content2";
    fillStencil_ = Sprite::fromFrame(fill);
    fillStencil_->setAnchor(anchor::kTopLeft);
    fillStencil_->setPosition({kBorder, -kBorder});
    auto* clip = make<ClipNode>(fillStencil_);
    addChild(clip);
    barFill_ = ui::addFrame(clip, {.frame = fill, .box = {kBorder, -kBorder, 522, 37}});
    return true;
}

bool BVProgressBar::init(Vec2 position, Size size, Node* parent, bool useFirstFill) {
    init(useFirstFill);
    setPosition(position);
    setPreferredSize(size);
    parent->addChild(this);
    return true;
}

void BVProgressBar::setPreferredSize(Size size) {
    barFrame_->setSize(size);
    barFill_->setSize({size.width - 2 * kBorder, size.height - 2 * kBorder});
    // Centres the icon on the bar: at height 45 its top goes to (40 - 45) / 2 = -2.5.
    icon_->setY((kIconHeight - size.height) / 2);
    const float stencilWidth = fillStencil_->size().width;
    // A stencil 58 wide under a 522 wide fill needs scale 9, so ratio 0.5 gives 4.5 and uncovers
    // 261.
    fullScale_ = stencilWidth > 0 ? barFill_->size().width / stencilWidth : 0;
}

void BVProgressBar::setRatio(float ratio) {
    // Written so that NaN fails the test and ends as 0, like a negative ratio.
    ratio_ = ratio > 0 ? std::min(ratio, 1.f) : 0;
    fillStencil_->setScaleX(fullScale_ * ratio_);
}
