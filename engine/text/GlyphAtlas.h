// The textures that rasterised glyphs share. When they are full, they start afresh. Internal to the engine.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace stage {

class GlyphAtlas {
public:
    // The transparent margin that a glyph's image must have.
    static constexpr int kMargin = 2;

    // The one that all system text shares, so that a label's glyphs are drawn from as few textures as can be.
    static GlyphAtlas& shared();

    // Null when the glyph is not in the atlas.
    const Glyph* find(std::uint64_t key);
    // `area` is what the whole image covers. An empty image is a blank.
    const Glyph& add(std::uint64_t key, const Image& image, const Rect& area, bool coloured = false);

private:
    void makeRoom(PixelSize size);
    void clear();

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Ref<Texture>> pages_;
    unsigned context_ = 0;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace stage
