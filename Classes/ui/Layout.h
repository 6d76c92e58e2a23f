// One line for each piece of a screen: every function here makes a node from its layout and adds it to `parent`.
// A box is {x, y, width, height}, where (x, y) is the place of the node's anchor: its top-left corner unless stated.
//
//     ui::addFrame(this, {.box = {-170, -86, 339, 447}});
//     name_ = ui::addLabel(this, {.key = "建造耗时", .box = {-99, -387, 162, 30}, .align = HAlign::left});
//     ui::addButton(this, {.type = BTN_GREEN, .centre = {1, -481}, .size = {328, 85}, .caption = "完成按钮"}, onDone);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/NineSlice.h"
#include "ui/BVButton.h"
#include "ui/BVLabel.h"

// A nine-slice with its frame's cap insets, hanging from the box's top-left corner. A frame without listed insets
// stretches its middle third.
stage::NineSlice* FLASH_S9SPRITE(std::string_view frameName, const stage::Rect& box, stage::Node* parent);

namespace ui {

struct LabelLayout {
    // Either the key of a text or the text itself.
    std::string_view key;
    std::string_view text;
    BVLabel::LabelType type = BVLabel::SYSTEM_FONT;
    float size = 32;
    stage::Rect box;
    stage::HAlign align = stage::HAlign::centre;
    stage::VAlign vAlign = stage::VAlign::centre;
    stage::Vec2 anchor = stage::anchor::kTopLeft;
    stage::Color color;
    bool bold = false;
    int z = 0;
};

struct SpriteLayout {
    // Empty for a sprite that gets its picture later.
    std::string_view frame;
    stage::Vec2 at;
    stage::Vec2 anchor = stage::anchor::kCentre;
    float scale = 1;
    int z = 0;
};

struct FrameLayout {
    std::string_view frame = "mainframe_1";
    stage::Rect box;
    stage::Vec2 anchor = stage::anchor::kTopLeft;
    int z = 0;
};

struct ButtonLayout {
    BVButton::eBVBtnType type = BTN_YELLOW;
    stage::Vec2 centre;
    stage::Size size;
    // The key of the caption's text.
    std::string_view caption;
};

stage::Label* addLabel(stage::Node* parent, const LabelLayout& layout);
stage::Sprite* addSprite(stage::Node* parent, const SpriteLayout& layout);
stage::NineSlice* addFrame(stage::Node* parent, const FrameLayout& layout);
BVButton* addButton(stage::Node* parent, const ButtonLayout& layout, std::function<void()> onClick = {});
// An invisible engine button that covers the box.
stage::Button* addTapArea(stage::Node* parent, const stage::Rect& box, std::function<void()> onClick);
// A plain node to group others.
stage::Node* addGroup(stage::Node* parent, stage::Vec2 at = {}, int z = 0);

// Adds a node that has been made already, by its top-left corner.
template <class T>
T* hang(stage::Node* parent, T* node, stage::Vec2 topLeft) {
    node->setAnchor(stage::anchor::kTopLeft);
    node->setPosition(topLeft);
    parent->addChild(node);
    return node;
}

}  // namespace ui
