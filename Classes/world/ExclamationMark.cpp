/*
 * Puts a single sprite on top of a character's body, as a child of the character, and uses sprite_
 * to tell whether it is there.
 */
#include "world/ExclamationMark.h"

#include "engine/render/Sprite.h"

void ExclamationMark::showOver(stage::Node* character, const stage::Node* body) {
    if (sprite_) return;
    sprite_ = stage::Sprite::fromFrame("npc_exclamation");
    sprite_->setAnchor(stage::anchor::kBottom);
    sprite_->setY(body->boundingBox().maxY());
    character->addChild(sprite_);
}

void ExclamationMark::hide() {
    if (sprite_) std::exchange(sprite_, nullptr)->removeFromParent();
}
