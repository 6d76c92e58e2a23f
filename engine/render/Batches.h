// Sorts quads into few draw calls without changing the picture: only those that overlap have to keep their order. A
// crowd that comes from many sheets then needs calls for its depth, not for each figure.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

// What the quads of one call have in common.
struct Material {
    Ref<Texture> texture;
    Ref<Shader> shader;
    bool additive = false;
    bool needsMipmaps = false;
};

class Batches {
public:
    using Submit = std::function<void(const Material&, std::span<const Quad>)>;

    // `bounds` are fractions of the target's size.
    void add(const Material& material, const Quad& quad, const Rect& bounds);
    // Hands over all that has been added, call by call.
    void drain(const Submit& submit);

private:
    static constexpr int kColumns = 256;
    static constexpr int kRows = 128;
    static constexpr int kNone = -1;

    struct Entry {
        int material = 0;
        int firstOverlap = kNone;  // with a quad above it
        int lastCoveredBy = kNone;
        int undrawnBelow = 0;
        int changesAbove = 0;  // of material, in the tallest stack that lies on it
    };

    // A link in the list of the quads that lie directly on one quad.
    struct Overlap {
        int above = 0;
        int next = kNone;
    };

    // The quads of one material that have nothing undrawn below them.
    struct Due {
        std::vector<int> quads;
        double urgency = 0;
    };

    int indexOf(const Material& material);
    void noteCovered(int index, const Rect& bounds);
    void measureStacks();
    void makeDue(int index);
    void takeDue(int material);

    std::vector<Material> materials_;
    // The next call. The quads before the first change of material go straight into it, with no bookkeeping.
    std::vector<Quad> call_;
    std::vector<Quad> quads_;     // the others
    std::vector<Entry> entries_;  // one for each of `quads_`
    std::vector<Overlap> overlaps_;
    std::vector<int> topmost_ = std::vector<int>(kColumns * kRows, kNone);  // for each cell of the target
    std::vector<Due> due_;                                                  // by material
};

}  // namespace stage
