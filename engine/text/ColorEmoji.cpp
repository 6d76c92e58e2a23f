/*
 * Recognises emoji sequences in text, shapes them with HarfBuzz and turns their glyphs into atlas
 * images with FreeType. `at` tests the first character, measures the sequence and shapes it, and
 * answers with a length and an advance in ems, or with an empty cluster when the text is to be
 * treated as ordinary characters. `glyphs` takes such a sequence and gives its pictures in one
 * style, from the atlas or rasterised on first use. Both go through a single font object, opened
 * at the first need, whose cache of shapes has no lock.
 */
#include "engine/text/ColorEmoji.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLibraries.h"

namespace stage::emoji {
namespace {

constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kCancelTag = 0xE007F;
// The longest sequences in use have about ten characters; the bound keeps hostile text cheap.
constexpr size_t kLongest = 32;
// A text of endless new sequences starts the cache of shapes afresh.
constexpr size_t kMostShapes = 4096;
// The atlas keys of emoji lie beyond every code point, where the system font's glyphs have theirs.
constexpr std::uint64_t kFirstKey = 0x110000;
// Leaves room for glyph indexes up to 0xEFFFF and keeps this part of the key within 21 bits.
constexpr std::uint64_t kLastKey = 0x1FFFFF;
// Beyond this an outline of a colour glyph would cost more than it shows.
constexpr float kWidestOutline = 16;

bool is(char32_t code, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), property);
}

// The 26 regional indicators stand for the letters A to Z, and two of them spell the code of a
// flag.
bool isRegional(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool isModifier(char32_t code) {
    return code >= 0x1F3FB && code <= 0x1F3FF;
}

// Tag characters mirror printable ASCII; after a black flag they spell a region such as Scotland,
// and a cancel tag ends them.
bool isTag(char32_t code) {
    return code >= 0xE0020 && code <= 0xE007E;
}

bool isBase(char32_t code) {
    // Digits, `#` and `*` pass as well, since Unicode gives them the emoji property for the sake
    // of keycaps. What keeps a plain digit as text is `asked`, not this test.
    return is(code, UCHAR_EMOJI) || is(code, UCHAR_EXTENDED_PICTOGRAPHIC);
}

// The length of one emoji at `at`: a pair of regional indicators, or a character with its style, skin tone, keycap or
// tags. `asked` tells whether something in it asks for the emoji rather than the text form.
size_t element(std::u32string_view text, size_t at, bool& asked) {
    const size_t begin = at;
    if (isRegional(text[at])) {
        asked = true;
        // Indicators pair up from the left, so four in a row are two flags, and one left over is
        // an element by itself.
        return at + 1 < text.size() && isRegional(text[at + 1]) ? 2 : 1;
    }
    if (!isBase(text[at++])) return 0;
    // The text style refuses the emoji form outright, so no emoji starts here whatever the font
    // offers.
    if (at < text.size() && text[at] == kTextStyle) return 0;
    if (at < text.size() && (text[at] == kEmojiStyle || isModifier(text[at]))) asked = true, ++at;
    // The keycap 1 is `1`, U+FE0F, U+20E3: the base, the style and the keycap each take one step,
    // which gives a length of 3.
    if (at < text.size() && text[at] == kKeycap) asked = true, ++at;
    // Looked ahead with a second index, because tags count only when the cancel tag closes them;
    // otherwise the emoji ends before them. A black flag with five tags and the cancel tag has a
    // length of 7.
    size_t tags = at;
    while (tags < text.size() && isTag(text[tags])) ++tags;
    if (tags > at && tags < text.size() && text[tags] == kCancelTag) asked = true, at = tags + 1;
    return at - begin;
}

struct Found {
    size_t length = 0;
    bool asked = false;
};

// Emoji joined by U+200D, as a family is of its people.
Found sequenceAt(std::u32string_view text) {
    // The text must not be empty, as its first character is read unchecked.
    Found found;
    found.length = element(text, 0, found.asked);
    while (found.length > 0 && found.length + 1 < text.size() && text[found.length] == kJoiner) {
        bool asked = false;
        const size_t next = element(text, found.length + 1, asked);
        // A joiner with no emoji after it stays outside the sequence, as does a part that would
        // take the whole past the bound. Three people with two joiners grow from 1 to 3 to 5.
        if (next == 0 || found.length + 1 + next > kLongest) break;
        found.length += 1 + next;
        found.asked = true;
    }
    // Some characters are emoji by default, such as the smiling faces. Others, such as U+2764, the
    // heart, are text unless something asks.
    found.asked = found.asked || is(text[0], UCHAR_EMOJI_PRESENTATION);
    return found;
}

FT_Library library() {
    return freetype();
}

// Premultiplied RGBA in floats, with the place of its top left corner from the pen, in its own pixels, y down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<float> pixels;
    Vec2 corner;
    float pixelsPerEm = 0;
    bool coloured = false;
};

// Copies the pixels out, because the next glyph loaded into the face overwrites the slot.
Picture pictureOf(const FT_GlyphSlot slot, float pixelsPerEm) {
    const FT_Bitmap& bitmap = slot->bitmap;
    Picture picture{.width = static_cast<int>(bitmap.width),
                    .height = static_cast<int>(bitmap.rows),
                    .corner = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)},
                    .pixelsPerEm = pixelsPerEm,
                    .coloured = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA};
    picture.pixels.resize(picture.width * picture.height * 4);
    float* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        // Stepped by the pitch, as rows may be padded beyond their pixels.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < picture.width; ++x, out += 4) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                // Already premultiplied.
                out[0] = row[4 * x + 2], out[1] = row[4 * x + 1], out[2] = row[4 * x], out[3] = row[4 * x + 3];
            } else {
                const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
                // A mono bitmap packs eight pixels into a byte, the leftmost in the highest bit: x
                // = 10 is bit 5 of byte 1. The coverage goes into all four channels, which makes
                // premultiplied white and lets the alpha serve as the shape later.
                const float coverage = mono ? (row[x / 8] >> (7 - x % 8) & 1) * 255.f : row[x];
                std::fill(out, out + 4, coverage);
            }
        }
    }
    return picture;
}

// The share that each source pixel has in each of `length` destination pixels along one axis, the first at `first`.
// Each destination pixel averages a box as wide as itself and never narrower than a source pixel, so that shrinking
// averages and growing interpolates.
struct Taps {
    std::vector<int> from;  // of each destination pixel
    std::vector<std::vector<float>> weights;
};

Taps tapsFor(int sourceLength, float sourceStart, float scale, int first, int length, float shift) {
    Taps taps;
    // Half the width of the box in source pixels. At a scale of 0.5 it is 1, so the first
    // destination pixel, centred on 1, spans 0 to 2 and weighs source pixels 0, 1 and 2 with 0.5,
    // 0.5 and 0.
    const float half = std::max(1 / scale, 1.f) / 2;
    for (int k = 0; k < length; ++k) {
        // Takes the middle of the destination pixel back to the source: off with the shift,
        // divided by the scale, then counted from the picture's own edge instead of the pen.
        const float centre = (first + k + 0.5f - shift) / scale - sourceStart;
        const int lowest = std::max(0, static_cast<int>(std::floor(centre - half)));
        const int highest = std::min(sourceLength - 1, static_cast<int>(std::floor(centre + half)));
        // Beyond the picture there is nothing to weigh, and nowhere to point.
        taps.from.push_back(std::min(lowest, sourceLength - 1));
        std::vector<float>& weights = taps.weights.emplace_back();
        for (int i = lowest; i <= highest; ++i) {
            const float overlap = std::min<float>(i + 1, centre + half) - std::max<float>(i, centre - half);
            // Divided by the whole box and not by the part inside the picture, so a box that hangs
            // half over the edge gets half the weight and the edge fades out smoothly.
            weights.push_back(std::max(overlap, 0.f) / (2 * half));
        }
    }
    return taps;
}

// The picture at another size, as premultiplied RGBA floats of width × height.
std::vector<float> resampled(const Picture& picture, const Taps& across, const Taps& down) {
    const int width = static_cast<int>(across.from.size());
    const int height = static_cast<int>(down.from.size());
    // The box filter separates into two passes, first along the rows and then down the columns,
    // which takes far fewer steps than weighing a square for each pixel. Premultiplied input
    // matters here: clear pixels add no colour of their own to the average.
    std::vector<float> rows(width * picture.height * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &rows[(y * width + x) * 4];
            const float* in = &picture.pixels[(y * picture.width + across.from[x]) * 4];
            for (const float weight : across.weights[x]) {
                for (int c = 0; c < 4; ++c) out[c] += in[c] * weight;
                in += 4;
            }
        }
    }
    std::vector<float> result(width * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &result[(y * width + x) * 4];
            // The same sum as above, but each step goes down a whole row of the intermediate
            // picture, which already has the new width and still the old height.
            const float* in = &rows[(down.from[y] * width + x) * 4];
            for (const float weight : down.weights[y]) {
                for (int c = 0; c < 4; ++c) out[c] += in[c] * weight;
                in += 4 * width;
            }
        }
    }
    return result;
}

// The coverage grown by `radius` pixels all round, with a soft edge, as the outline of a letter is.
std::vector<float> thickened(const std::vector<float>& coverage, int width, int height, float radius) {
    // The distance at which nearness falls to nothing, rounded up. The work for each pixel grows
    // with its square: at the widest outline of 16 it is 17, a window of 35 by 35 pixels.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    std::vector<float> grown(coverage.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float most = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                if (y + dy < 0 || y + dy >= height) continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (x + dx < 0 || x + dx >= width) continue;
                    // Full up to half a pixel inside the radius and nothing half a pixel beyond
                    // it. For a radius of 2, a distance of 1 gives 1, a distance of 2 gives 0.5
                    // and a distance of 3 gives 0.
                    const float nearness = std::clamp(
                        radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
                    // The maximum and not the sum, so that neighbouring pixels do not add up to
                    // more than full coverage.
                    most = std::max(most, coverage[(y + dy) * width + x + dx] * nearness);
                }
            }
            grown[y * width + x] = most;
        }
    }
    return grown;
}

struct Part {
    unsigned glyph = 0;
    Vec2 offset;  // in ems, from the sequence's pen
};

struct Shape {
    float advance = 0;
    std::vector<Part> parts;  // none when the font has nothing for the sequence
};

// Reads one font file through two libraries: `face_` gives the pixels and `shaper_` the choice and
// places of the glyphs. Without a colour font both stay null, each shape comes out empty, and `at`
// reports no emoji.
class ColourFont {
public:
    static ColourFont& instance() {
        static auto* font = new ColourFont;
        return *font;
    }

    // The reference holds until a later call clears the full cache, so use it before asking for
    // another shape. A sequence that the font lacks is cached too, as a shape without parts.
    const Shape& shape(std::u32string_view sequence) {
        const std::u32string key(sequence);
        if (const auto known = shapes_.find(key); known != shapes_.end()) return known->second;
        if (shapes_.size() >= kMostShapes) shapes_.clear();
        Shape& shape = shapes_[key];
        if (shaper_) shapeInto(shape, sequence);
        return shape;
    }

    Glyph glyph(unsigned index, GlyphStyle style) {
        if (kFirstKey + index > kLastKey) return {};
        // The glyph takes the bits from 40 up; below it lie the size from bit 24, the outline from
        // bit 8, the silhouette at bit 4 and the pen offset under that. The size must stay below
        // 65536 and the pen offset below 16, or they would run into their neighbours and two
        // styles could share a key.
        const std::uint64_t key = (kFirstKey + index) << 40 | static_cast<std::uint64_t>(style.size) << 24 |
                                  (style.outline & 0xFFFF) << 8 | std::uint64_t{style.silhouette} << 4 |
                                  style.penOffset;
        const Glyph* known = GlyphAtlas::shared().find(key);
        return known ? *known : rasterise(key, index, style);
    }

private:
    ColourFont() {
        const std::string name = "Noto Color Emoji,emoji:color=true";
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultMatch;
        FcPattern* found = FcFontMatch(nullptr, wanted, &result);
        FcPatternDestroy(wanted);
        FcBool colour = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        // Fontconfig answers with the nearest font it has, even one without colour, so the match
        // itself has to be checked.
        if (found && FcPatternGetBool(found, FC_COLOR, 0, &colour) == FcResultMatch && colour &&
            FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            // The file name belongs to the pattern, which must therefore outlive this call.
            open(reinterpret_cast<const char*>(file), index);
        }
        if (found) FcPatternDestroy(found);
        if (!shaper_) reportBadAsset("font", name);
    }

    void open(const char* file, int index) {
        if (FT_New_Face(library(), file, index, &face_) != 0) {
            face_ = nullptr;
            return;
        }
        hb_blob_t* blob = hb_blob_create_from_file(file);
        hb_face_t* face = hb_face_create(blob, index);
        shaper_ = hb_font_create(face);
        // A new HarfBuzz font is scaled to its units per em, so positions come in those units and
        // are divided by this to give ems.
        unitsPerEm_ = static_cast<float>(hb_face_get_upem(face));
        // These drop only the local references; the font keeps its face, and the face keeps the
        // blob.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    void shapeInto(Shape& shape, std::u32string_view sequence) const {
        hb_buffer_t* buffer = hb_buffer_create();
        const auto length = static_cast<int>(sequence.size());
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(sequence.data()), length, 0, length);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper_, buffer, nullptr, 0);
        unsigned count = 0;
        // After shaping, `codepoint` holds a glyph index and no longer a character, and 0 is the
        // missing glyph.
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
        float pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            // The font's box for what it lacks is no emoji.
            if (glyphs[i].codepoint != 0) {
                shape.parts.push_back(
                    {glyphs[i].codepoint,
                     Vec2{pen + places[i].x_offset, static_cast<float>(places[i].y_offset)} / unitsPerEm_});
            }
            pen += places[i].x_advance;
        }
        // A shape without parts gets no advance, though the pen has moved past the missing glyphs.
        // When only some are missing, their room stays in the advance.
        shape.advance = shape.parts.empty() ? 0 : pen / unitsPerEm_;
        hb_buffer_destroy(buffer);
    }

    // Of the bitmaps that the font holds, the smallest that need not grow, else the largest.
    int strikeFor(float pixelsPerEm) const {
        // With bitmaps of 32, 64 and 128, a wish for 50 moves from 32 to 64 and stays there, and a
        // wish for 200 ends at 128. FreeType gives these sizes in 64ths of a pixel.
        int best = 0;
        for (int i = 0; i < face_->num_fixed_sizes; ++i) {
            const float size = face_->available_sizes[i].y_ppem / 64.f;
            const float bestSize = face_->available_sizes[best].y_ppem / 64.f;
            const bool bestTooSmall = bestSize < pixelsPerEm;
            if ((bestTooSmall && size > bestSize) || (!bestTooSmall && size >= pixelsPerEm && size < bestSize))
                best = i;
        }
        return best;
    }

    // Changes the size and the glyph slot of the shared face, so nothing may rely on either from
    // one call to the next. False also stands for a glyph without pixels, such as a blank.
    bool load(unsigned index, float pixelsPerEm, Picture& picture) const {
        FT_Int32 flags = FT_LOAD_COLOR;
        float loadedSize = pixelsPerEm;
        if (FT_HAS_FIXED_SIZES(face_)) {
            const int strike = strikeFor(pixelsPerEm);
            if (FT_Select_Size(face_, strike) != 0) return false;
            // Bitmaps come only in the sizes the font holds, so the true size goes along with the
            // picture and `rasterise` scales by the ratio. Outlines are rendered at the size asked
            // for.
            loadedSize = face_->available_sizes[strike].y_ppem / 64.f;
        } else {
            // A resolution of 0 means 72 dots per inch, at which a point is a pixel.
            if (FT_Set_Char_Size(face_, 0, std::lround(pixelsPerEm * 64), 0, 0) != 0) return false;
            flags |= FT_LOAD_RENDER;
        }
        if (FT_Load_Glyph(face_, index, flags) != 0) return false;
        if (face_->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return false;
        }
        picture = pictureOf(face_->glyph, loadedSize);
        return picture.width > 0 && picture.height > 0;
    }

    Glyph rasterise(std::uint64_t key, unsigned index, GlyphStyle style) const {
        GlyphAtlas& atlas = GlyphAtlas::shared();
        const float em = static_cast<float>(style.size) / GlyphStyle::kSteps;
        Picture picture;
        // A glyph that cannot be loaded is entered under its key all the same, as an empty one.
        if (!face_ || !load(index, em, picture)) return atlas.add(key, {}, {});

        // The pixels that the picture reaches at the label's size, one more on each side for the filter's spread.
        const float scale = em / picture.pixelsPerEm;
        const float shift = static_cast<float>(style.penOffset) / GlyphStyle::kSteps;
        // With a corner at 3, a width of 128, a scale of 0.25 and a shift of 0.5, the picture
        // spans 1.25 to 33.25. Left becomes 1 - 1 = 0 and the width 34 + 1 - 0 = 35.
        const int left = static_cast<int>(std::floor(picture.corner.x * scale + shift)) - 1;
        const int top = static_cast<int>(std::floor(picture.corner.y * scale)) - 1;
        const int width = static_cast<int>(std::ceil((picture.corner.x + picture.width) * scale + shift)) + 1 - left;
        const int height = static_cast<int>(std::ceil((picture.corner.y + picture.height) * scale)) + 1 - top;
        const Taps across = tapsFor(picture.width, picture.corner.x, scale, left, width, shift);
        const Taps down = tapsFor(picture.height, picture.corner.y, scale, top, height, 0);
        std::vector<float> pixels = resampled(picture, across, down);

        // A glyph without colours of its own is handled as a silhouette even when the style did
        // not ask for one.
        const bool silhouette = style.silhouette || !picture.coloured;
        const float outline = std::min(static_cast<float>(style.outline) / GlyphStyle::kSteps, kWidestOutline);
        // Only a silhouette grows, so only it needs room for the outline: one of 2.5 pixels adds 3
        // to the margin on each side.
        const int border = GlyphAtlas::kMargin + (silhouette ? static_cast<int>(std::ceil(outline)) : 0);
        Image image({width + 2 * border, height + 2 * border});
        if (silhouette) {
            // Its shape alone, grown into the border by the outline.
            std::vector<float> coverage(image.size.width * image.size.height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The fourth channel, alpha, is the shape, whatever the colours are.
                    coverage[(y + border) * image.size.width + x + border] = pixels[(y * width + x) * 4 + 3];
                }
            }
            if (outline > 0) coverage = thickened(coverage, image.size.width, image.size.height, outline);
            for (size_t i = 0; i < coverage.size(); ++i) {
                std::fill_n(&image.pixels[i * 4], 4,
                            static_cast<std::uint8_t>(std::lround(std::min(coverage[i], 255.f))));
            }
        } else {
            for (int y = 0; y < height; ++y) {
                std::uint8_t* out = &image.pixels[((y + border) * image.size.width + border) * Image::kBytesPerPixel];
                for (int x = 0; x < width * 4; x += 4, out += 4) {
                    // Rounding in the weights can carry a sum slightly past its limit. Alpha is
                    // held to 255 and each colour to alpha, since a premultiplied colour must not
                    // exceed its alpha.
                    const float alpha = std::min(pixels[y * width * 4 + x + 3], 255.f);
                    out[3] = static_cast<std::uint8_t>(std::lround(alpha));
                    for (int c = 0; c < 3; ++c) {
                        out[c] = static_cast<std::uint8_t>(std::lround(std::min(pixels[y * width * 4 + x + c], alpha)));
                    }
                }
            }
        }
        // Rows count downwards but the area counts up from the baseline, so its lower edge is the
        // negated bottom row. With a top of -20, a height of 24 and a border of 1 it lies at -5
        // pixels, and the image of 26 rows reaches up to 21.
        const Rect area{Vec2{static_cast<float>(left - border), static_cast<float>(-(top + height + border))} / em,
                        Size{static_cast<float>(image.size.width), static_cast<float>(image.size.height)} / em};
        return atlas.add(key, image, area, !silhouette);
    }

    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    float unitsPerEm_ = 1;
    std::unordered_map<std::u32string, Shape> shapes_;
};

}  // namespace

// A quick filter whose no is final and whose yes only calls for a closer look: `7` passes here,
// yet `sequenceAt` finds nothing in it that asks for an emoji unless a style or keycap follows.
bool mayBegin(char32_t code) {
    if (code < 0x80) return code == '#' || code == '*' || (code >= '0' && code <= '9');
    // Every emoji but those lies in these ranges, and most text in none of them.
    const bool inRange =
        code == 0xA9 || code == 0xAE || (code >= 0x203C && code <= 0x3299) || (code >= 0x1F000 && code <= 0x1FFFF);
    return inRange && (isRegional(code) || isBase(code));
}

Cluster at(std::u32string_view text, bool textFontHasFirst) {
    if (text.empty() || !mayBegin(text[0])) return {};
    const Found found = sequenceAt(text);
    // An emoji that nothing asks for is left to the text font if that has the character. A bare
    // U+2764 is then a letter like any other, while U+2764 with U+FE0F goes on as an emoji.
    if (found.length == 0 || (!found.asked && textFontHasFirst)) return {};
    const Shape& shape = ColourFont::instance().shape(text.substr(0, found.length));
    // The colour font has nothing to show, so the caller gets the empty cluster, as for plain
    // text.
    if (shape.parts.empty()) return {};
    return {found.length, shape.advance};
}

std::vector<Glyph> glyphs(std::u32string_view emoji, GlyphStyle style) {
    ColourFont& font = ColourFont::instance();
    std::vector<Glyph> drawn;
    // The loop runs over a shape inside the cache, which is sound because `glyph` does not touch
    // the cache of shapes.
    for (const Part& part : font.shape(emoji).parts) {
        Glyph& glyph = drawn.emplace_back(font.glyph(part.glyph, style));
        // Both are in ems. The shift applies to this copy, so the atlas entry keeps its place from
        // the pen and can serve other sequences.
        glyph.area.x += part.offset.x;
        glyph.area.y += part.offset.y;
    }
    return drawn;
}

}  // namespace stage::emoji
