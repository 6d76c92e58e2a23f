// Turns what the nodes draw into few OpenGL calls: it gathers quads by texture and shader until the clipping changes,
// and drops those that lie off screen. All of it needs a graphics context.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Batches.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace stage {

class Node;

struct Paint {
    enum class Edges {
        // The picture has a transparent margin of its own.
        padded,
        // Nothing beyond the source rectangle is sampled, so that neighbouring pieces meet without a seam.
        cut,
    };

    Texture* texture = nullptr;
    Color color;
    Shader* shader = nullptr;
    Edges edges = Edges::padded;
    bool additive = false;
};

// Each channel of one colour, scaled by that of the other.
constexpr Color modulated(Color first, Color second) {
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
            product(first.a, second.a)};
}

class Renderer {
public:
    // Shows the design points from (0, 0) to `size` on the pixels `viewport` of a framebuffer.
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Size size;
    };

    struct Stats {
        int drawCalls = 0;
        int quads = 0;
    };

    Renderer();

    // Clears the target and draws the tree, which may be null. A node's draw may call it for another target.
    void render(Node* root, const Target& target, Color background);
    // Of the last outermost render.
    const Stats& stats() const { return stats_; }
    static Image readPixels(unsigned framebuffer, PixelSize size);

    // Stretches `source`, in design points from the texture's top left, over `area`; a negative size mirrors it.
    void drawImage(const Paint& paint, const Rect& source, const Affine& toWorld, const Rect& area);
    void fillRect(Color color, const Affine& toWorld, const Rect& area);
    // Corners in world points and in order around the quad, each with a colour of its own.
    void fillQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);

    void clipToRect(const Rect& world, const std::function<void()>& drawContent);
    void clipToStencil(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold,
                       const std::function<void()>& drawContent);

    // What can be seen at present, in world points.
    const Rect& visibleArea() const { return pass_.visible; }
    Vec2 pixelsPerPoint() const;

    // Draws what has been gathered.
    void flush();

private:
    struct Pass {
        Target target;
        Rect visible;
        bool scissored = false;
        int stencilDepth = 0;
        bool stencilCleared = false;
        bool stamping = false;
    };

    void addQuad(const Material& material, const Quad& quad, const Rect& bounds);
    void submit(const Material& material, std::span<const Quad> quads);
    Shader* shaderFor(const Paint& paint) const;
    void prepareContext();
    void applyPass();
    void applyScissor();
    void applyStencilTest();
    void stampStencil(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold, int step);

    Pass pass_;
    int nesting_ = 0;
    Stats stats_;

    Batches batches_;

    Ref<Texture> white_;
    Ref<Shader> flatShader_;
    Ref<Shader> plainShader_;
    Ref<Shader> cutShader_;
    Ref<Shader> alphaTestShader_;
    GpuName vertexBuffer_;
    unsigned indexBuffer_ = 0;
};

Renderer& renderer();

}  // namespace stage
