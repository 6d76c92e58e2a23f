// Sorts quads into few draw calls without changing the picture: a quad may join an earlier call of its material as long
// as it overlaps nothing that is drawn later. A crowd that comes from many sheets then needs about as many calls as it
// stands deep, not one for each figure.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace stage {

struct Vertex {
    enum Attribute { kPosition, kTexCoord, kColor, kFrame };

    Vec2 position;
    Vec2 texCoord;
    Color color;  // premultiplied
    std::array<std::uint16_t, 4> frame{};
};

using Quad = std::array<Vertex, 4>;

class Batches {
public:
    struct Batch {
        Ref<Texture> texture;
        Ref<Shader> shader;
        bool additive = false;
        bool needsMipmaps = false;
        std::vector<Quad> quads;
    };

    // The batch to append a quad to. Its bounds are fractions of the target's size.
    Batch& batchFor(Texture* texture, Shader* shader, bool additive, const Rect& bounds);

    // In the order of drawing.
    std::span<const Batch> all() const { return {batches_.data(), used_}; }
    void clear();

private:
    static constexpr int kColumns = 128;
    static constexpr int kRows = 64;

    // Those beyond `used_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    // For each cell of the target, the last batch that draws there.
    std::vector<int> topmost_ = std::vector<int>(kColumns * kRows);
};

}  // namespace stage
