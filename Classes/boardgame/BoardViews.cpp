/*
 * Builds the lettering, pictures and backdrops of the board game and sets how they loop, fade and
 * are filtered. The helpers that take a parent attach what they make to it, whereas the result of
 * makeBackdrop still has to be added by the caller.
 */
#include "boardgame/BoardViews.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"

using namespace stage;

namespace board {
namespace {

constexpr int kBackdropOpacity = 125;

}  // namespace

Label* addCaption(Node* parent, ui::LabelLayout layout) {
    // The layout is a copy, so the caller's own stays as it was.
    layout.bold = true;
    Label* label = ui::addLabel(parent, layout);
    label->setScale(0.5f);
    label->setShadow(kTextShadow, {2, -2});
    return label;
}

Label* addNumber(Node* parent, int number, Vec2 at, Vec2 anchor, float scale) {
    Label* label = ui::addLabel(
        parent, {.text = std::to_string(number), .type = BVLabel::NUMBER_FONT, .box = {at, {}}, .anchor = anchor});
    label->setScale(scale);
    return label;
}

Sprite* loop(Sprite* sprite, Animation* animation) {
    if (animation) sprite->run(act::forever(act::animate(animation)));
    return sprite;
}

Sprite* addSharpPicture(Node* parent, const std::string& file, Vec2 at) {
    Sprite* sprite = Sprite::fromFile(file);
    sharpen(sprite->frame());
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void sharpen(const SpriteFrame* frame) {
    // The filter belongs to the texture, so the other frames on the same sheet turn sharp too.
    if (frame) frame->texture()->setFilter(Texture::Filter::nearest);
}

Sprite* makeBackdrop(Vec2 centre, Size size) {
    Sprite* backdrop = Sprite::fromFile("indicatorBG.png");
    backdrop->setSize(size);
    backdrop->setPosition(centre);
    backdrop->setOpacity(kBackdropOpacity);
    return backdrop;
}

void fadeTogether(Node* node) {
    node->setCascadeOpacity(true);
    // Reaches the children present now; any added later need another call.
    for (Node* child : node->children()) fadeTogether(child);
}

}  // namespace board
