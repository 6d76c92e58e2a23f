// A window, as large as its size and anchored at its bottom left, on a larger inner container that the
// player drags. Children added to the view go into the container, whose origin is its bottom left; ask `inner()` to
// find or remove them.
#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace stage {

class ScrollView : public Widget {
public:
    enum class Direction { vertical, horizontal, both };

    explicit ScrollView(Direction direction = Direction::vertical, Size size = {});

    void setDirection(Direction direction) { direction_ = direction; }
    // Off at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    // On at first, both.
    void setInertia(bool inertia) { inertia_ = inertia; }
    void setShowsScrollBar(bool shows) { showsScrollBar_ = shows; }

    Node* inner() const { return inner_; }
    // The container is never smaller than the view. Resizing it scrolls to the top left.
    void setInnerSize(Size size);
    Size innerSize() const;
    // Of the container's bottom left in the view: zero or less.
    void setInnerPosition(Vec2 position);
    Vec2 innerPosition() const;

    // 0 to 100 from the left and from the top; 0 when there is nothing to scroll.
    float percentX() const;
    float percentY() const;
    // At once, or slowing down over the given time.
    void scrollToPercentX(float percent, float seconds = 0);
    void scrollToPercentY(float percent, float seconds = 0);

    // Keeps the distance scrolled from the top left, as far as the new size allows.
    void setSize(Size size) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void update(float seconds) override;

protected:
    bool followsInnerTouches() const override { return true; }
    bool trackTouch(TouchPhase phase, const Touch& touch) override;
    bool clipsAt(Vec2 world) const override { return !contains(world); }
    void adopt(Node* child) override;
    void onEnter() override;

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    Vec2 lowestPosition() const;
    Vec2 clamped(Vec2 position) const;
    Vec2 alongDirection(Vec2 step) const;
    void fitInner(Vec2 scrolled);
    void glideTo(Vec2 position, float seconds);
    void drag(Vec2 step);
    void letGo();
    void coast(float seconds);
    void drawScrollBars(Renderer& renderer, const Affine& toWorld) const;

    Ref<Node> inner_;
    Size wantedInnerSize_;
    Direction direction_;
    bool bounces_ = false;
    bool inertia_ = true;
    bool showsScrollBar_ = true;

    std::optional<int> finger_;
    Vec2 touchStart_;
    Vec2 lastTouch_;
    bool dragging_ = false;
    Vec2 draggedThisFrame_;
    Vec2 velocity_;
    std::optional<Glide> glide_;
    float scrollBarSeconds_ = 0;
};

}  // namespace stage
