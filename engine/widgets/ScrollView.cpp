#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Input.h"
#include "engine/render/Renderer.h"

namespace stage {
namespace {

// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 8;
constexpr float kOverscrollResistance = 0.4f;
constexpr float kBounceSeconds = 0.4f;
// Speeds decay by these rates per second.
constexpr float kFriction = 3.5f;
constexpr float kOverscrollFriction = 30;
constexpr float kSpeedSmoothing = 25;
constexpr float kRestingSpeed = 20;
constexpr float kTopSpeed = 4000;

constexpr float kScrollBarWidth = 5;
constexpr float kScrollBarMargin = 3;
constexpr float kShortestScrollBar = 24;
constexpr float kScrollBarSeconds = 0.8f;
constexpr Color kScrollBarColor{52, 52, 52, 110};

float percentOf(float part, float whole) {
    return whole > 0 ? std::clamp(100 * part / whole, 0.f, 100.f) : 0;
}

float fractionOf(float percent) {
    return percent > 0 ? std::min(percent / 100, 1.f) : 0;
}

}  // namespace

ScrollView::ScrollView(Direction direction, Size size) : inner_(make<Node>()), direction_(direction) {
    setAnchor(anchor::kBottomLeft);
    Widget::adopt(inner_);
    ScrollView::setSize(size);
}

void ScrollView::adopt(Node* child) {
    inner_->addChild(child);
}

void ScrollView::onEnter() {
    Widget::onEnter();
    setUpdating(true);
}

void ScrollView::setSize(Size size) {
    const Vec2 scrolled{-innerPosition().x, innerPosition().y - lowestPosition().y};
    Widget::setSize(size);
    fitInner(scrolled);
}

void ScrollView::setInnerSize(Size size) {
    wantedInnerSize_ = size;
    fitInner({});
}

void ScrollView::fitInner(Vec2 scrolled) {
    inner_->setSize({std::max(wantedInnerSize_.width, size().width), std::max(wantedInnerSize_.height, size().height)});
    setInnerPosition({-scrolled.x, lowestPosition().y + scrolled.y});
}

Size ScrollView::innerSize() const {
    return inner_->size();
}

void ScrollView::setInnerPosition(Vec2 position) {
    glide_.reset();
    velocity_ = {};
    inner_->setPosition(clamped(position));
}

Vec2 ScrollView::innerPosition() const {
    return inner_->position();
}

float ScrollView::percentX() const {
    return percentOf(-innerPosition().x, -lowestPosition().x);
}

float ScrollView::percentY() const {
    return percentOf(innerPosition().y - lowestPosition().y, -lowestPosition().y);
}

void ScrollView::scrollToPercentX(float percent, float seconds) {
    glideTo({lowestPosition().x * fractionOf(percent), innerPosition().y}, seconds);
}

void ScrollView::scrollToPercentY(float percent, float seconds) {
    glideTo({innerPosition().x, lowestPosition().y * (1 - fractionOf(percent))}, seconds);
}

Vec2 ScrollView::lowestPosition() const {
    return {size().width - innerSize().width, size().height - innerSize().height};
}

Vec2 ScrollView::clamped(Vec2 position) const {
    const Vec2 lowest = lowestPosition();
    return {std::clamp(position.x, lowest.x, 0.f), std::clamp(position.y, lowest.y, 0.f)};
}

Vec2 ScrollView::alongDirection(Vec2 step) const {
    return {direction_ == Direction::vertical ? 0 : step.x, direction_ == Direction::horizontal ? 0 : step.y};
}

void ScrollView::glideTo(Vec2 position, float seconds) {
    if (seconds <= 0) return setInnerPosition(position);
    velocity_ = {};
    glide_ = {innerPosition(), clamped(position), seconds};
}

bool ScrollView::trackTouch(TouchPhase phase, const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (phase == TouchPhase::began) {
        finger_ = touch.id;
        touchStart_ = lastTouch_ = point;
        dragging_ = false;
        velocity_ = draggedThisFrame_ = {};
        glide_.reset();
    }
    if (finger_ != touch.id) return false;

    if (phase == TouchPhase::moved) {
        dragging_ |= alongDirection(point - touchStart_).length() > kDragThreshold;
        if (dragging_) drag(alongDirection(point - std::exchange(lastTouch_, point)));
    } else if (phase != TouchPhase::began) {
        letGo();
    }
    return dragging_;
}

void ScrollView::drag(Vec2 step) {
    // The finger moves a point that the container follows fully while in bounds, and reluctantly beyond them.
    const Vec2 before = innerPosition();
    const Vec2 pulled = clamped(before) + (before - clamped(before)) / kOverscrollResistance + step;
    const Vec2 inBounds = clamped(pulled);
    inner_->setPosition(bounces_ ? inBounds + (pulled - inBounds) * kOverscrollResistance : inBounds);
    draggedThisFrame_ += step;
    scrollBarSeconds_ = kScrollBarSeconds;
}

void ScrollView::letGo() {
    finger_.reset();
    if (!inertia_) velocity_ = {};
    if (velocity_.length() > kTopSpeed) velocity_ = velocity_ * (kTopSpeed / velocity_.length());
    if (innerPosition() != clamped(innerPosition())) glideTo(innerPosition(), kBounceSeconds);
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    scrollBarSeconds_ = std::max(0.f, scrollBarSeconds_ - seconds);
    if (glide_) {
        glide_->elapsed += seconds;
        const float left = std::max(0.f, 1 - glide_->elapsed / glide_->seconds);
        inner_->setPosition(glide_->to + (glide_->from - glide_->to) * std::pow(left, 4.f));
        if (left == 0) glide_.reset();
    } else if (finger_) {
        const Vec2 speed = std::exchange(draggedThisFrame_, {}) / seconds;
        velocity_ += (speed - velocity_) * (1 - std::exp(-kSpeedSmoothing * seconds));
    } else if (velocity_ != Vec2{}) {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const Vec2 next = innerPosition() + velocity_ * seconds;
    const bool beyond = next != clamped(next);
    inner_->setPosition(bounces_ ? next : clamped(next));
    velocity_ = velocity_ * std::exp(-(beyond ? kOverscrollFriction : kFriction) * seconds);
    scrollBarSeconds_ = kScrollBarSeconds;
    if (velocity_.length() < kRestingSpeed) glideTo(innerPosition(), beyond ? kBounceSeconds : 0);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * toParentTransform();
    renderer.clipToRect(toWorld.apply(Rect({}, size())), [&] {
        Widget::visit(renderer, parentToWorld);
        if (showsScrollBar_ && scrollBarSeconds_ > 0) drawScrollBars(renderer, toWorld);
    });
}

void ScrollView::drawScrollBars(Renderer& renderer, const Affine& toWorld) const {
    const float fade = std::min(1.f, 2 * scrollBarSeconds_ / kScrollBarSeconds);
    const Color color = kScrollBarColor.withAlpha(static_cast<std::uint8_t>(kScrollBarColor.a * fade));
    const Size view = size();
    const Vec2 range = alongDirection(-lowestPosition());
    if (range.y > 0) {
        const float length = std::max(kShortestScrollBar, view.height * view.height / innerSize().height);
        const float bottom = (view.height - length) * (1 - percentY() / 100);
        renderer.fillRect(color, toWorld,
                          {view.width - kScrollBarMargin - kScrollBarWidth, bottom, kScrollBarWidth, length});
    }
    if (range.x > 0) {
        const float length = std::max(kShortestScrollBar, view.width * view.width / innerSize().width);
        renderer.fillRect(color, toWorld,
                          {(view.width - length) * percentX() / 100, kScrollBarMargin, length, kScrollBarWidth});
    }
}

}  // namespace stage
