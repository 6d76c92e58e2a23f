// What a label needs of a font. Lengths are in ems. Internal to the engine.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace stage {

class Texture;

struct Glyph {
    Texture* texture = nullptr;  // null for a blank
    Rect source;
    Rect area;  // from the pen on the baseline
};

// How a scalable font is to rasterise a glyph.
struct GlyphStyle {
    // Each pixel is divided this finely for sizes, outlines and the pen's place.
    static constexpr int kSteps = 4;

    int size = 0;
    int outline = 0;
    int penOffset = 0;
};

class Font {
public:
    // Both live for the whole process. A bitmap font that is missing or malformed is reported, and null.
    static const Font& system(bool bold);
    static const Font* bitmap(const std::string& file);

    virtual ~Font() = default;

    // Design points in an em; 0 for a scalable font.
    virtual float fixedSize() const { return 0; }
    virtual float lineHeight() const = 0;
    // From the top of the line to the baseline.
    virtual float ascent() const = 0;

    virtual bool has(char32_t code) const = 0;
    virtual float advance(char32_t code) const = 0;
    // Needs a graphics context, and is good until the next call.
    virtual Glyph glyph(char32_t code, GlyphStyle style) const = 0;
};

}  // namespace stage
