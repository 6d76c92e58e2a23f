/*
 * Shows a frame by stretching its trimmed picture to the node's size. Whatever a sprite is made
 * from, a name, file, texture or part of one, ends up as a SpriteFrame passed to setFrame, and
 * draw works from that frame alone.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace stage {
namespace {

// Enlarged further than this, the margin around a frame would show as a faded border.
constexpr float kLargestSoftEdgedScale = 3;

}  // namespace

Sprite* Sprite::fromFrame(const std::string& name) {
    return fromFrame(SpriteFrame::named(name));
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& file) {
    return fromFrame(SpriteFrame::fromFile(file));
}

Sprite* Sprite::fromTexture(Texture* texture) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

// The texture goes first, because setTextureRect takes it from the current frame.
Sprite* Sprite::fromTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = fromTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(anchor::kCentre);
}

// A null frame leaves the node's size as it was.
void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    isCutOut_ = false;
    if (frame) setSize(frame->size());
}

void Sprite::setFrame(const std::string& name) {
    setFrame(SpriteFrame::named(name));
}

const std::string& Sprite::frameName() const {
    static const std::string none;
    return frame_ ? frame_->name() : none;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? SpriteFrame::fromTexture(texture, {Vec2{}, texture->size()}) : nullptr);
}

Texture* Sprite::texture() const {
    return frame_ ? frame_->texture() : nullptr;
}

// The flag is set last, since setFrame clears it.
void Sprite::setTextureRect(const Rect& rect) {
    setFrame(SpriteFrame::fromTexture(texture(), rect));
    isCutOut_ = true;
}

// In content 100 wide, a rectangle at x 10 and 30 wide becomes x 90 and width -30: it still covers
// 60 to 90, but runs backwards, which mirrors the picture.
Rect Sprite::flipped(Rect rect) const {
    if (flippedX_) rect = {size().width - rect.x, rect.y, -rect.width, rect.height};
    if (flippedY_) rect = {rect.x, size().height - rect.y, rect.width, -rect.height};
    return rect;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    // Also keeps the divisions below from dividing by zero.
    if (!frame_ || frame_->size().width <= 0 || frame_->size().height <= 0) return;
    const Size extent = size();
    // A frame 100 wide shown 200 wide has a stretch of 2, so a trimmed picture at x 10, 60 wide,
    // is drawn at x 20, 120 wide.
    const Vec2 stretch{extent.width / frame_->size().width, extent.height / frame_->size().height};
    const Rect& visible = frame_->visibleRect();
    const Rect area{visible.x * stretch.x, visible.y * stretch.y, visible.width * stretch.x,
                    visible.height * stretch.y};

    const float enlargement = std::max(std::abs(toWorld.a * stretch.x), std::abs(toWorld.d * stretch.y));
    // With a stretch of 2 and a node scale of 2 the enlargement is 4, above the limit of 3, so the
    // edges are cut. Repeating textures stay padded at any scale.
    const bool cut = (isCutOut_ || enlargement > kLargestSoftEdgedScale) && !frame_->texture()->repeats();
    const Paint paint{frame_->texture(), displayedColor(), shader_, cut ? Paint::Edges::cut : Paint::Edges::padded};
    renderer.drawImage(paint, frame_->textureRect(), toWorld, flipped(area));
}

}  // namespace stage
