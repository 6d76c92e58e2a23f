// The element of the scene graph: a transform, children, and the actions, timers and input listeners that run while
// it is in the running scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace stage {

class Action;
class InputListener;
class Renderer;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The second step of construction. A class with more to do hides it with an `init` of its own.
    bool init() { return true; }

    // Placement. The anchor is the point of the node, as a fraction of its size, that lies at its position and about
    // which it scales and turns. Children are placed from the bottom-left corner, whatever the anchor.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // Before scaling. Virtual for nodes that work their size out only when asked.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size);

    // Coordinates. "World" is the screen, in design points.
    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    // In the parent's coordinates.
    Rect boundingBox() const { return toParentTransform().apply(Rect({}, size())); }
    Rect worldBox() const { return toWorldTransform().apply(Rect({}, size())); }
    // True when an ancestor, such as a scroll view, cuts off whatever this node has at that point.
    bool isClippedAt(Vec2 world) const;

    // Look.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and all its ancestors too.
    bool isShown() const;
    // The tint. Its alpha is not used, and children do not inherit it.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(255); }
    // 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    // Whether the children fade with this node.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    // The tint with, as its alpha, the opacity that results from the cascade.
    Color displayedColor() const;

    // Tree. A removed node stays alive to the end of the frame, so a callback may remove its own node or any other.
    // Removal ends the actions, timers and input listeners of the whole branch; `detach` only pauses them.
    Node* parent() const { return parent_; }
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void removeFromParent();
    void detach();
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();
    // In the order of insertion. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    const std::vector<Node*>& childrenInDrawOrder();
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // Higher draws later; ties go by insertion; children below 0 draw behind their parent.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // In the running scene.
    bool isRunning() const { return running_; }

    // Actions (engine/actions/Actions.h). The action takes its start values now and first moves in the next frame.
    Action* run(Action* action, int tag = kNoTag);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }
    bool hasAction(int tag) const;

    // Timers with this node as their target; Scheduler.h has the rules, and timers with a repeat count.
    void scheduleEvery(std::string_view key, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    // Whether `update` is called in every frame.
    void setUpdating(bool updating);
    virtual void update(float /*seconds*/) {}

    // Those of engine/events/Input.h that belong to this node.
    const std::vector<Ref<InputListener>>& inputListeners() const { return inputListeners_; }

    // Draws this branch if it is visible.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    // Called on entering and leaving the running scene: parents enter before their children and leave after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Draws the node itself, between the children behind it and those in front.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    // For nodes that clip: whether the children are cut off at that point.
    virtual bool clipsAt(Vec2 /*world*/) const { return false; }
    // What every addChild ends in; a container may pass the child on to an inner node.
    virtual void adopt(Node* child);
    // Puts the bottom-left corner at the position, while scaling and turning still go about the anchor.
    void placeByCorner() { placedByCorner_ = transformDirty_ = true; }

private:
    friend class ActionRunner;
    friend class Director;
    friend class Input;
    friend class Scheduler;

    void enter();
    void exit();
    void cleanUp();
    void unlink(bool cleanUpToo);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    mutable Affine transform_;
    mutable Size transformedSize_;
    mutable bool transformDirty_ = true;
    bool placedByCorner_ = false;

    Color color_;
    int opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool visible_ = true;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Node*> drawOrder_;
    bool drawOrderDirty_ = false;
    bool running_ = false;
    bool everScheduled_ = false;
    int zOrder_ = 0;
    unsigned long arrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    std::vector<Ref<Action>> actions_;
    std::vector<Ref<InputListener>> inputListeners_;
};

// A node as large as the screen, placed by its bottom-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

// The root of a tree that the director can run.
class Scene : public Layer {};

}  // namespace stage
