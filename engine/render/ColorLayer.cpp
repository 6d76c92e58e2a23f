/*
 * Paints its size as one rectangle in the displayed colour; the alpha given at construction also
 * becomes the node's opacity.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace stage {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect(displayedColor(), toWorld, {Vec2{}, size()});
}

}  // namespace stage
