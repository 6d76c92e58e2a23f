// The system's sans-serif font: fontconfig finds a face for each character, and FreeType rasterises it.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/ColorEmoji.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/HanForms.h"
#include "engine/text/TextLibraries.h"

namespace stage {
namespace {

// In the order of HanForms.
constexpr std::array kHanFamilies{"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
// The same for every face, so that a line does not move when it mixes scripts.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.96f;
// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerStep = 64 / GlyphStyle::kSteps;

HanForms hanForms = HanForms::simplified;

FT_Library library() {
    return freetype();
}

GlyphAtlas& atlas() {
    return GlyphAtlas::shared();
}

// A property that the pattern lacks leaves the value as it was, so it counts as false.
bool isSet(const FcPattern* pattern, const char* property) {
    FcBool value = FcFalse;
    FcPatternGetBool(pattern, property, 0, &value);
    return value;
}

// Null for a face that cannot be drawn as an outline in the label's colour.
FcCharSet* drawableCharacters(const FcPattern* pattern) {
    FcCharSet* characters = nullptr;
    const bool drawable = isSet(pattern, FC_OUTLINE) && !isSet(pattern, FC_COLOR) &&
                          FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch;
    return drawable ? characters : nullptr;
}

// Replaces the glyph with its outer border, which fills to the letter grown by `radius`, in 64ths
// of a pixel. If no stroker can be made, the glyph stays as thin as it was.
void thicken(FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Image whiteImageOf(const FT_Bitmap& coverage) {
    constexpr int kMargin = GlyphAtlas::kMargin;
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0) return {};
    Image image({width + 2 * kMargin, height + 2 * kMargin});
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = &image.pixels[((y + kMargin) * image.size.width + kMargin) * Image::kBytesPerPixel];
        for (int x = 0; x < width; ++x, pixel += Image::kBytesPerPixel) {
            // Every byte of the pixel gets the coverage, colour and alpha alike: 128 is white at
            // half strength, already multiplied by its alpha. Source rows are `pitch` bytes apart,
            // which may be more than the width.
            std::memset(pixel, coverage.buffer[y * coverage.pitch + x], Image::kBytesPerPixel);
        }
    }
    return image;
}

// Ranks the installed faces once, when it is made, but opens a face only when a character needs
// it. What is learnt of a character is kept, so measuring text repeatedly costs one lookup each
// time. The members that fill up this way are mutable, because the interface is const.
class SystemFont : public Font {
public:
    SystemFont(const std::string& hanFamily, bool bold) {
        const std::string name = "Noto Sans," + hanFamily + ",sans-serif" + (bold ? ":bold" : ":regular");
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultMatch;
        // The list runs from the best match down, and trimming leaves out faces that add no
        // characters to those before them. It is kept as long as the font, since the coverage sets
        // point into it.
        candidates_ = FcFontSort(nullptr, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);
        faces_.resize(candidates_ ? candidates_->nfont : 0);
        for (size_t rank = 0; rank < faces_.size(); ++rank) {
            // Faces that cannot be drawn get a null entry rather than none, so that one rank
            // indexes the candidates, the faces and the coverage alike.
            coverage_.push_back(drawableCharacters(candidates_->fonts[rank]));
        }
        if (faces_.empty()) reportBadAsset("font", name);
    }

    float lineHeight() const override { return kLineHeight; }
    float ascent() const override { return kAscent; }
    bool has(char32_t code) const override { return character(code).index != 0; }
    float advance(char32_t code) const override { return character(code).advance; }

    Glyph glyph(char32_t code, GlyphStyle style) const override {
        // From the top: 3 bits of font, 21 of character, 16 of size, 16 of outline and 8 of pen
        // offset. The highest code point, 0x10FFFF, just fits its 21 bits. `silhouette` is left
        // out because `rasterise` gives the same picture either way.
        const std::uint64_t key = id_ << 61 | std::uint64_t{code} << 40 | static_cast<std::uint64_t>(style.size) << 24 |
                                  (style.outline & 0xFFFF) << 8 | style.penOffset;
        const Glyph* known = atlas().find(key);
        return known ? *known : rasterise(key, character(code), style);
    }

    Cluster clusterAt(std::u32string_view text) const override {
        // `has` may search every face for a new character, so it is asked only once the cheap test
        // has passed.
        return !text.empty() && emoji::mayBegin(text[0]) ? emoji::at(text, has(text[0])) : Cluster{};
    }

    std::vector<Glyph> clusterGlyphs(std::u32string_view cluster, GlyphStyle style) const override {
        return emoji::glyphs(cluster, style);
    }

private:
    struct Character {
        FT_Face face = nullptr;
        FT_UInt index = 0;  // 0 is the face's box for what it lacks
        float advance = 0;
    };

    FT_Face face(size_t rank) const {
        FcChar8* file = nullptr;
        // A face that fails to open stays null and is tried again at the next call.
        if (!faces_[rank] && FcPatternGetString(candidates_->fonts[rank], FC_FILE, 0, &file) == FcResultMatch) {
            int index = 0;
            FcPatternGetInteger(candidates_->fonts[rank], FC_INDEX, 0, &index);
            FT_New_Face(library(), reinterpret_cast<const char*>(file), index, &faces_[rank]);
        }
        return faces_[rank];
    }

    // The first face in rank that covers the character and can be opened wins. If there is none,
    // the first face serves, to draw its box for a missing character.
    FT_Face faceFor(char32_t code) const {
        for (size_t rank = 0; rank < faces_.size(); ++rank) {
            if (coverage_[rank] && FcCharSetHasChar(coverage_[rank], code) && face(rank)) return face(rank);
        }
        return faces_.empty() ? nullptr : face(0);
    }

    const Character& character(char32_t code) const {
        // An entry is made even when no face is found, with index 0 and no advance, so the search
        // is not repeated. References to entries stay good while the map grows.
        const auto [entry, isNew] = characters_.try_emplace(code);
        Character& character = entry->second;
        if (isNew && (character.face = faceFor(code))) {
            character.index = FT_Get_Char_Index(character.face, code);
            FT_Fixed advance = 0;
            FT_Get_Advance(character.face, character.index, FT_LOAD_NO_SCALE, &advance);
            // The unscaled advance is in the face's own units: 600 in a face of 1000 to the em is
            // 0.6 em, whatever the size drawn.
            character.advance = static_cast<float>(advance) / character.face->units_per_EM;
        }
        return character;
    }

    static Glyph rasterise(std::uint64_t key, const Character& character, GlyphStyle style) {
        const FT_Face face = character.face;
        FT_Glyph shape = nullptr;
        // With no resolution given, a point is a pixel: a size of 120 steps is 120 * 16 = 1920
        // 64ths, or 30 pixels. `FT_Get_Glyph` makes a copy, which can be thickened and freed
        // without touching the face's own slot.
        if (!face || FT_Set_Char_Size(face, 0, style.size * kUnitsPerStep, 0, 0) != 0 ||
            FT_Load_Glyph(face, character.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            // Failure is stored as a blank, so that the same glyph is not tried again at every
            // draw.
            return atlas().add(key, {}, {});
        }
        // The stroker works on outlines, so this has to come before the glyph becomes a bitmap.
        if (style.outline > 0) thicken(shape, style.outline * kUnitsPerStep);

        Image image;
        Rect area;
        FT_Vector pen{style.penOffset * kUnitsPerStep, 0};
        // On success the outline is freed and `shape` is the bitmap glyph; on failure it is still
        // the outline. Either way it is freed once below, after its pixels have been copied.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &pen, true) == 0) {
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
            image = whiteImageOf(bitmap->bitmap);
            const float em = static_cast<float>(style.size) / GlyphStyle::kSteps;
            // The lower left corner of the image, margin included, with y upwards. With a `top` of
            // 20 and 20 rows, the image is 24 high and the corner lies at 20 + 2 - 24 = -2, the
            // margin below the baseline.
            const Vec2 corner{bitmap->left - GlyphAtlas::kMargin,
                              bitmap->top + GlyphAtlas::kMargin - image.size.height};
            area = {corner / em, Size{image.size.width, image.size.height} / em};
        }
        FT_Done_Glyph(shape);
        return atlas().add(key, image, area);
    }

    static inline std::uint64_t nextId_ = 0;
    // Tells the fonts apart in the top three bits of the atlas's keys.
    static_assert(kHanFamilies.size() * 2 <= 8);
    const std::uint64_t id_ = nextId_++;
    FcFontSet* candidates_ = nullptr;
    mutable std::vector<FT_Face> faces_;
    std::vector<FcCharSet*> coverage_;  // owned by the candidates, in their order
    mutable std::unordered_map<char32_t, Character> characters_;
};

}  // namespace

void setHanForms(HanForms forms) {
    // Takes effect at the next call of `Font::system`; references given out before stay good.
    hanForms = forms;
}

const Font& Font::system(bool bold) {
    static const Font* fonts[kHanFamilies.size()][2] = {};
    const auto forms = static_cast<size_t>(hanForms);
    // One slot for each pair of forms and weight, filled at first use. No slot is ever filled
    // twice, so the ids stay within their three bits.
    const Font*& font = fonts[forms][bold];
    if (!font) font = new SystemFont(kHanFamilies[forms], bold);
    return *font;
}

}  // namespace stage
