// What a label needs of a font. Lengths are in ems. Internal to the engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace stage {

class Texture;

struct Glyph {
    Texture* texture = nullptr;  // null for a blank
    Rect source;
    Rect area;              // from the pen on the baseline
    bool coloured = false;  // drawn in its own colours, with the label's opacity alone
};

// Characters that a font draws together, such as the two letters of a flag.
struct Cluster {
    size_t length = 0;  // in characters; 0 where none begins
    float advance = 0;
};

// How a scalable font is to rasterise a glyph.
struct GlyphStyle {
    // Each pixel is divided this finely for sizes, outlines and the pen's place.
    static constexpr int kSteps = 4;

    int size = 0;
    int outline = 0;
    int penOffset = 0;
    // A coloured glyph gives only its shape, to be filled with the colour of an outline or a shadow.
    bool silhouette = false;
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

    // The cluster that begins the text, if any; its characters are drawn by `clusterGlyphs` alone.
    virtual Cluster clusterAt(std::u32string_view) const { return {}; }
    // Needs a graphics context. Areas are from the cluster's pen.
    virtual std::vector<Glyph> clusterGlyphs(std::u32string_view, GlyphStyle) const { return {}; }
};

}  // namespace stage
