/*
 * Packs glyph images in rows onto texture pages and remembers by key where each one lies. A caller
 * asks `find` first and calls `add` when it gives null. `find` also drops everything once the
 * graphics context has changed, so it has to come before `add`. A pointer or reference from either
 * is good only until the atlas is next cleared.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace stage {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 6;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static auto* instance = new GlyphAtlas;
    return *instance;
}

const Glyph* GlyphAtlas::find(std::uint64_t key) {
    if (std::exchange(context_, gpu::context) != gpu::context) clear();
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::add(std::uint64_t key, const Image& image, const Rect& area, bool coloured) {
    const PixelSize size = image.size;
    if (image.pixels.empty() || size.width > kPageSide || size.height > kPageSide) return glyphs_[key];
    makeRoom(size);
    pages_.back()->paste(image, x_, y_);

    // The outermost pixel is not drawn, so that filtering never reaches a neighbour.
    const Vec2 pixel{area.width / size.width, area.height / size.height};
    const Glyph glyph{pages_.back(),
                      {x_ + 1, y_ + 1, size.width - 2, size.height - 2},
                      {area.x + pixel.x, area.y + pixel.y, area.width - 2 * pixel.x, area.height - 2 * pixel.y},
                      coloured};
    x_ += size.width;
    shelfHeight_ = std::max(shelfHeight_, size.height);
    return glyphs_[key] = glyph;
}

void GlyphAtlas::makeRoom(PixelSize size) {
    // A full row gives way to one below its tallest image: with x_ at 1000, an image 40 wide would
    // end at 1040, past 1024, so it starts at 0.
    if (x_ + size.width > kPageSide) {
        x_ = 0;
        y_ += std::exchange(shelfHeight_, 0);
    }
    if (!pages_.empty() && y_ + size.height <= kPageSide) return;
    // Quads that the renderer has not drawn yet are safe: it holds their page.
    if (pages_.size() == kMostPages) clear();
    pages_.emplace_back(Texture::blank({kPageSide, kPageSide}));
    x_ = y_ = shelfHeight_ = 0;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    pages_.clear();
}

}  // namespace stage
