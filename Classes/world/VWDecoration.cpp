/*
 * Shows a decoration record as one sprite, standing or hanging, and redraws it from the record
 * when the variant changes, so the record holds the choice and the sprite follows it.
 */
#include "world/VWDecoration.h"

#include "BVResUtil.h"
#include "model/BVDecorationVO.h"
#include "world/FixtureSprites.h"

using namespace stage;

namespace {

constexpr float kHangingHeight = 138;
constexpr int kLastFrame = 100;
constexpr float kFrameSeconds = 0.1f;
// Longer animations than this run at twice the pace.
constexpr std::size_t kMostSlowFrames = 10;

}  // namespace

bool VWDecoration::init(BVDecorationVO* record) {
    decorationVO = record;
    initFromTilePos({record->x, record->y}, record->width, record->height);
    sprite_ = Sprite::fromFrame(BVResUtil::getInitFrame(record->getResIdFormat()));
    sprite_->setAnchor(record->topAnchored ? anchor::kTop : anchor::kBottom);
    sprite_->setY(record->topAnchored ? kHangingHeight : 0);
    sprite_->setFlippedX(record->mirrored);
    addChild(sprite_);
    validateMutantId();
    return true;
}

void VWDecoration::setMutantId(int mutantId) {
    decorationVO->mutantId = mutantId;
    validateMutantId();
}

void VWDecoration::validateMutantId() {
    const std::string pattern = decorationVO->getResIdFormat();
    // An old loop left running would overwrite the new frame.
    stopPlaying(sprite_);
    sprite_->setFrame(BVResUtil::getInitFrame(pattern));
    if (!BVResUtil::hasMultiFrames(pattern)) return;

    Animation* animation = BVResUtil::getAnimation(pattern, kFrameSeconds, kLastFrame);
    // Twenty frames thus take 1 second instead of 2, while ten still take 1. The delay is set
    // outright, so repeated calls do not halve it again.
    if (animation->frames().size() > kMostSlowFrames) animation->setDelay(kFrameSeconds / 2);
    play(sprite_, looping(animation));
}

int VWDecoration::numMutations() {
    // A count of 0 is not remembered, so it is taken again on the next call.
    if (numMutations_ == 0) numMutations_ = BVResUtil::numMultiFrames(decorationVO->resId + "_m%02d_f00");
    return numMutations_;
}
