// A texture that nodes are drawn into, as sharp as the screen.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace stage {

class Node;

class RenderTexture : public Object {
public:
    // Covers the design points from (0, 0) to `size`.
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    // Clears to transparent black and draws the node as though its parent were the screen. May be called from a
    // node's draw or from game logic; does nothing without a graphics context.
    void capture(Node& node);

    // Its rows run from the bottom up: a sprite shows it upright with setFlippedY(true).
    Texture* texture() const { return texture_.get(); }

    // The last capture, upright; empty when there was none.
    Image read() const;
    // Writes the last capture to a full path at once, as JPEG or PNG by its extension.
    bool save(const std::string& path) const;

private:
    void prepare();
    void releaseBuffers();

    Size size_;
    Ref<Texture> texture_;
    GpuName framebuffer_;
    unsigned stencilBuffer_ = 0;
};

}  // namespace stage
