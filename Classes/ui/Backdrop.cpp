/*
 * Makes one sprite of a repeating texture, a tile larger than the screen each way, and slides it
 * by one tile over and over.
 */
#include "ui/Backdrop.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace stage;

Node* makeDriftingBackdrop(const std::string& file) {
    constexpr float kSecondsPerTile = 10;
    Texture* texture = Texture::load(file);
    // An empty node keeps the result usable when the picture fails to load.
    if (!texture) return make<Node>();
    texture->setRepeats(true);

    const Vec2 tile{texture->size().width, texture->size().height};
    Sprite* backdrop =
        Sprite::fromTexture(texture, {0, 0, visibleSize().width + tile.x, visibleSize().height + tile.y});
    backdrop->setAnchor(anchor::kBottomLeft);
    // The jump back by a whole tile takes no time and lands on the same pattern, so it can't be
    // seen; the extra tile keeps the far edges covered during the drift.
    backdrop->run(act::forever(act::sequence({act::moveBy(kSecondsPerTile, -tile), act::moveBy(0, tile)})));
    return backdrop;
}
