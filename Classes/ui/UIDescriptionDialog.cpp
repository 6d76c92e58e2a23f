/*
 * Stacks a stretchable frame, a smaller stretchable box and a picture, and keeps the picture in
 * the middle of that box. The setters use the children without a check, so init has to come first.
 * An accepted size or a new position for the box ends in centrePicture.
 */
#include "ui/UIDescriptionDialog.h"

#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kCorner = 10;
constexpr float kSmallest = 3 * kCorner;

NineSlice* addBox(Node* parent, const std::string& frameName) {
    NineSlice* box = ui::hang(parent, NineSlice::fromFrame(frameName), {});
    // The corners keep their 10 points and the rest stretches. A 40 x 50 frame has a middle of 20
    // x 30.
    box->setCapInsets({kCorner, kCorner, box->size().width - 2 * kCorner, box->size().height - 2 * kCorner});
    return box;
}

bool isLargeEnough(Size size) {
    return size.width >= kSmallest && size.height >= kSmallest;
}

}  // namespace

bool UIDescriptionDialog::init() {
    frame_ = addBox(this, "descriptionFrame");
    frame_->setSize({kSmallest, kSmallest});
    pictureBackground_ = addBox(this, "descriptionIcon");
    picture_ = ui::addSprite(this, {.scale = 0.8f});
    return true;
}

void UIDescriptionDialog::setSize(Size size) {
    if (isLargeEnough(size)) frame_->setSize(size);
}

void UIDescriptionDialog::setProfileBGSize(Size size) {
    if (!isLargeEnough(size)) return;
    pictureBackgroundSize_ = size;
    pictureBackground_->setSize(size);
    centrePicture();
}

void UIDescriptionDialog::setProfilePictureInnerPosition(Vec2 position) {
    pictureBackground_->setPosition(position);
    centrePicture();
}

void UIDescriptionDialog::centrePicture() {
    // The box hangs down from its position, hence the minus for y: at (20, -20) with size 60 x 40
    // the picture goes to (50, -40).
    const Vec2 half = pictureBackgroundSize_.centre();
    picture_->setPosition(pictureBackground_->position() + Vec2{half.x, -half.y});
}
