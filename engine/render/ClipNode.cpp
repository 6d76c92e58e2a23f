/*
 * Draws its subtree through the renderer's stencil clipping, with another node as the stencil;
 * without a stencil it draws nothing.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"

namespace stage {

ClipNode::ClipNode(Node* stencil, std::optional<float> alphaThreshold)
    : stencil_(stencil), alphaThreshold_(alphaThreshold) {
    if (!stencil) return;
    // Hidden as a child, so that `Node::visit` does not draw it among the content; `visit` shows
    // it just for the stencil pass.
    stencil->setVisible(false);
    addChild(stencil);
}

void ClipNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || !stencil_) return;
    const auto drawStencil = [&] {
        stencil_->setVisible(true);
        stencil_->visit(renderer, parentToWorld * toParentTransform());
        stencil_->setVisible(false);
    };
    renderer.clipToStencil(drawStencil, alphaThreshold_, [&] { Node::visit(renderer, parentToWorld); });
}

}  // namespace stage
