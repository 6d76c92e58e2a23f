/*
 * Turns layout structs into nodes already attached to their parent. Labels, sprites and groups
 * pass through place, which sets anchor, position and z together; frames go through
 * FLASH_S9SPRITE, and buttons through BVButton or BTN. The caller gets the node back to adjust
 * further.
 */
#include "ui/Layout.h"

#include "BVResUtil.h"
#include "core/CapInsets.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/widgets/Button.h"

using namespace stage;

NineSlice* FLASH_S9SPRITE(std::string_view frameName, const Rect& box, Node* parent) {
    NineSlice* frame = BVResUtil::getS9Sprite(std::string(frameName));
    // Empty insets select the default stretching for a frame that has none listed.
    if (!hasCapInsets(frameName)) frame->setCapInsets({});
    frame->setSize(box.size());
    return ui::hang(parent, frame, box.origin());
}

namespace ui {
namespace {

template <class T>
T* place(Node* parent, T* node, Vec2 position, Vec2 anchor, int z) {
    node->setAnchor(anchor);
    node->setPosition(position);
    parent->addChild(node, z);
    return node;
}

}  // namespace

Label* addLabel(Node* parent, const LabelLayout& layout) {
    const Rect& box = layout.box;
    // A key wins over text when both are given; text is shown as it stands, without translation.
    Label* label = BVLabel::create(layout.type, layout.align, layout.size, box.x, box.y, box.width, box.height,
                                   layout.key.empty() ? std::string(layout.text) : tr(layout.key));
    label->setVAlign(layout.vAlign);
    label->setTextColor(layout.color);
    label->setBold(layout.bold);
    // Replaces the factory's top-left anchor, so the box's x and y then mean the place of
    // layout.anchor.
    return place(parent, label, box.origin(), layout.anchor, layout.z);
}

Sprite* addSprite(Node* parent, const SpriteLayout& layout) {
    Sprite* sprite = layout.frame.empty() ? make<Sprite>() : Sprite::fromFrame(std::string(layout.frame));
    sprite->setScale(layout.scale);
    return place(parent, sprite, layout.at, layout.anchor, layout.z);
}

NineSlice* addFrame(Node* parent, const FrameLayout& layout) {
    NineSlice* frame = FLASH_S9SPRITE(layout.frame, layout.box, parent);
    // FLASH_S9SPRITE has hung the frame by its top-left corner; changing the anchor leaves the
    // position alone, so the frame shifts around box.origin().
    frame->setAnchor(layout.anchor);
    frame->setZOrder(layout.z);
    return frame;
}

BVButton* addButton(Node* parent, const ButtonLayout& layout, std::function<void()> onClick) {
    auto* button = make_auto<BVButton>(layout.type, layout.centre, layout.size, parent);
    if (!layout.caption.empty()) button->setString(tr(layout.caption));
    button->clickHandler = std::move(onClick);
    return button;
}

Button* addTapArea(Node* parent, const Rect& box, std::function<void()> onClick) {
    Button* button = BTN("empty", box.origin(), std::move(onClick), parent);
    // The button starts at the size of its frame and is stretched to the box only here.
    button->setSize(box.size());
    return button;
}

Node* addGroup(Node* parent, Vec2 at, int z) {
    // With this anchor the children's origin stays at `at`, even if the group is given a size
    // later.
    return place(parent, make<Node>(), at, anchor::kBottomLeft, z);
}

}  // namespace ui
