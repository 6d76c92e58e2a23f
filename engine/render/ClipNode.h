// A node whose children show only where its stencil, a node that is itself never seen, would draw.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace stage {

class ClipNode : public Node {
public:
    // The stencil becomes a hidden child. With a threshold, its pixels whose alpha (0 to 1) is not above it cut
    // too; without one, whole rectangles count.
    explicit ClipNode(Node* stencil, std::optional<float> alphaThreshold = std::nullopt);

    Node* stencil() const { return stencil_.get(); }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Ref<Node> stencil_;
    std::optional<float> alphaThreshold_;
};

}  // namespace stage
