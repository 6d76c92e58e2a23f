/*
 * Lays text out once and draws it as often as needed. The setters that affect the layout only
 * discard it, and the next call that needs it, be it a measurement or a draw, builds it again
 * through `typeset`. Drawing makes up to three passes over the same lines, shadow, outline and
 * letters, each with a painter that picks the raster size and places the glyphs. Layout lengths
 * are before shrinking, so users multiply them by the layout's scale.
 */
#include "engine/text/Label.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace stage {
namespace {

constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.06f;
constexpr float kLargestRasterSize = 256;

bool isControl(char32_t code) {
    return code < ' ';
}

// A noncharacter, or a format character that no font has, is not to be seen: a box in its place would only puzzle.
bool isUnseen(char32_t code, const Font& font) {
    // The mask finds the last two code points of every plane: 0x1FFFE & 0xFFFE is 0xFFFE, and so
    // is 0x1FFFF & 0xFFFE.
    const bool noncharacter = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
    return isControl(code) ||
           ((noncharacter || u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) &&
            !font.has(code));
}

// What a pass over the text draws: the letters, or an outline or shadow behind them, which an emoji in colour gives
// as its shape alone.
struct Ink {
    float outline = 0;
    bool behind = false;
};

// Draws glyphs of one size and colour. A label at rest and upright gets them at their exact size in pixels, set on the
// pixel grid; one that is turned or changing its scale gets the next larger of a few sizes, and filtering does the
// rest.
class GlyphPainter {
public:
    GlyphPainter(Renderer& renderer, const Affine& toWorld, const Font& font, float em, Ink ink, bool steady)
        : renderer_(renderer), toWorld_(toWorld), font_(font), em_(em), density_(renderer.pixelsPerPoint()) {
        // The longer of the two transformed axes decides, so that a label stretched one way is not
        // rasterised too small for it.
        const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
        const float exact = std::max(em * scale * density_.y, 1.f);
        const bool upright =
            toWorld.b == 0 && toWorld.c == 0 && toWorld.a > 0 && std::abs(toWorld.a - toWorld.d) < 0.001f;
        // Only here does one pixel of the raster fall on one pixel of the screen. A size above the
        // largest raster would have to be enlarged, and a bitmap font has its own fixed size, so
        // both go the filtered way.
        onGrid_ = steady && upright && exact <= kLargestRasterSize && font.fixedSize() == 0;
        // The sizes are powers of the square root of two: for 30 pixels, 2 * log2 is about 9.8,
        // rounded up to 10, which gives 2^5 = 32. A label that is being scaled thus asks for few
        // new glyphs.
        const float size =
            std::min(steady ? exact : std::exp2(std::ceil(2 * std::log2(exact)) / 2), kLargestRasterSize);
        style_.size = std::lround(size * GlyphStyle::kSteps);
        // The outline is converted from the label's units to the raster's steps: a width of 2 at
        // an em of 20, with a size of 128 steps, is 12.8, rounded to 13.
        style_.outline = std::lround(ink.outline / em * style_.size);
        style_.silhouette = ink.behind;
    }

    void draw(char32_t code, Vec2 pen, Color color) {
        // Placing comes before the glyph is asked for, since `placeOnGrid` also sets the pen
        // offset in `style_`. Off the grid, that offset stays 0 and the matrix scales areas from
        // ems to the label's units.
        const Affine toWorld = onGrid_ ? placeOnGrid(pen) : toWorld_ * Affine{em_, 0, 0, em_, pen.x, pen.y};
        const Glyph glyph = font_.glyph(code, style_);
        renderer_.drawImage({glyph.texture, color}, glyph.source, toWorld, glyph.area);
    }

    void draw(std::u32string_view cluster, Vec2 pen, Color color) {
        const Affine toWorld = onGrid_ ? placeOnGrid(pen) : toWorld_ * Affine{em_, 0, 0, em_, pen.x, pen.y};
        for (const Glyph& glyph : font_.clusterGlyphs(cluster, style_)) {
            // White leaves the picture's own colours as they are. A silhouette comes without the
            // `coloured` flag and takes the colour of the outline or shadow.
            const Color paint = glyph.coloured ? color::kWhite.withAlpha(color.a) : color;
            renderer_.drawImage({glyph.texture, paint}, glyph.source, toWorld, glyph.area);
        }
    }

private:
    Affine placeOnGrid(Vec2 pen) {
        const Vec2 world = toWorld_.apply(pen);
        // Across, the pen keeps a quarter of a pixel: at 10.3 pixels it is at 41 steps, so the
        // quad starts at column 10 and the glyph is rasterised with an offset of 1. Rounding down
        // keeps the offset from 0 to 3 left of the origin too. Upwards, the baseline goes to a
        // whole pixel.
        const float steps = std::round(world.x * density_.x * GlyphStyle::kSteps);
        const float column = std::floor(steps / GlyphStyle::kSteps);
        style_.penOffset = static_cast<int>(steps - column * GlyphStyle::kSteps);
        const float em = static_cast<float>(style_.size) / GlyphStyle::kSteps;
        return {
            em / density_.x, 0, 0, em / density_.y, column / density_.x, std::round(world.y * density_.y) / density_.y};
    }

    Renderer& renderer_;
    // Held by reference, so the matrix has to outlive the painter.
    const Affine& toWorld_;
    const Font& font_;
    float em_;
    Vec2 density_;
    bool onGrid_ = false;
    GlyphStyle style_;
};

}  // namespace

// The result of laying out the text. `advances` and `clusters` have one entry for each character
// of `text`, which the drawing loop relies on when it indexes them together.
struct Label::Typeset {
    std::u32string text;
    std::vector<float> advances;
    // Of each character that begins a cluster the font draws as one, its length; 0 elsewhere.
    std::vector<std::uint8_t> clusters;
    // Whether a line may not break after this character. Stays empty while the text has no
    // cluster.
    std::vector<char> joinsNext;
    float em = 0;
    TextLayout layout;
};

Label* Label::withBitmapFont(const std::string& file, const std::string& text) {
    auto* label = make<Label>(text);
    label->bitmapFont_ = Font::bitmap(file);
    return label;
}

Label::Label(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    setAnchor(anchor::kCentre);
}

Label::~Label() = default;

void Label::setText(const std::string& text) {
    // The same text again keeps the layout, so a caller may set it every frame at little cost.
    if (text == text_) return;
    text_ = text;
    typeset_.reset();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    typeset_.reset();
}

void Label::setBold(bool bold) {
    bold_ = bold;
    typeset_.reset();
}

// Neither the outline nor the shadow enters the layout, so it is kept.
void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::setShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    typeset_.reset();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    typeset_.reset();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
}

// Each axis is settled by itself: a given width with a height of 0 wraps the text and takes the
// height that results.
Size Label::size() const {
    return {dimensions_.width > 0 ? dimensions_.width : std::ceil(typeset().layout.size.width),
            dimensions_.height > 0 ? dimensions_.height : std::round(typeset().layout.size.height)};
}

int Label::lineCount() const {
    return static_cast<int>(typeset().layout.lines.size());
}

Rect Label::textBounds() const {
    const Size covered = typeset().layout.size;
    return {Vec2{lineStart(covered.width), textTop() - covered.height}, covered};
}

Label::Fit Label::fit() const {
    const Typeset& set = typeset();
    int missing = 0;
    for (size_t i = 0; i < set.text.size(); ++i) {
        // A cluster is drawn whole by the font, so its characters are not looked up one by one;
        // the loop's own step takes the last of them.
        if (set.clusters[i] > 0) {
            i += set.clusters[i] - 1;
        } else {
            missing += !isUnseen(set.text[i], font()) && !font().has(set.text[i]);
        }
    }
    return {set.layout.scale, set.layout.overflows, set.layout.splitsWord, missing};
}

const Font& Label::font() const {
    return bitmapFont_ ? *bitmapFont_ : Font::system(bold_);
}

const Label::Typeset& Label::typeset() const {
    if (typeset_) return *typeset_;
    // Stored before it is filled, so an empty text also counts as laid out. Its em stays 0, which
    // is what makes `draw` return early.
    typeset_ = std::make_unique<Typeset>();
    Typeset& set = *typeset_;
    if (text_.empty()) return set;

    set.text = decodeUtf8(text_);
    std::ranges::replace(set.text, U'\t', U' ');
    set.em = bitmapFont_ ? bitmapFont_->fixedSize() : fontSize_;
    const std::u32string_view text = set.text;
    set.clusters.assign(text.size(), 0);
    for (size_t i = 0; i < text.size();) {
        const Cluster cluster = font().clusterAt(text.substr(i));
        if (cluster.length == 0) {
            set.advances.push_back(isUnseen(text[i], font()) ? 0 : font().advance(text[i]) * set.em);
            ++i;
            continue;
        }
        if (set.joinsNext.empty()) set.joinsNext.assign(text.size(), false);
        set.clusters[i] = static_cast<std::uint8_t>(cluster.length);
        set.advances.push_back(cluster.advance * set.em);
        // The first character carries the advance of the whole cluster and the rest have 0, so
        // sums over a line come out right. A flag of two characters gives {advance, 0} here, and
        // {true, false} in `joinsNext`: the line may break after the flag but not within it.
        set.advances.resize(set.advances.size() + cluster.length - 1, 0);
        std::fill_n(set.joinsNext.begin() + static_cast<std::ptrdiff_t>(i), cluster.length - 1, true);
        i += cluster.length;
    }
    set.layout = TextLayout::of({set.text, set.advances, set.joinsNext, font().lineHeight() * set.em, dimensions_,
                                 overflow_ == Overflow::shrink});
    return set;
}

float Label::lineStart(float lineWidth) const {
    // Negative when the text is wider than the box; centred text then sticks out equally on both
    // sides.
    const float spare = size().width - lineWidth;
    return hAlign_ == HAlign::left ? 0 : hAlign_ == HAlign::centre ? spare / 2 : spare;
}

float Label::textTop() const {
    // The y axis points up, so the top of the text is measured down from the label's height.
    const float spare = size().height - typeset().layout.size.height;
    return size().height - (vAlign_ == VAlign::top ? 0 : vAlign_ == VAlign::centre ? spare / 2 : spare);
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const float pixelsPerPoint = std::hypot(toWorld.c, toWorld.d) * renderer.pixelsPerPoint().y;
    // Remembered before the early return, so that a label that is invisible for now still notices
    // a change of scale. A label never drawn before has 0 here and counts as steady.
    const float before = std::exchange(lastPixelsPerPoint_, pixelsPerPoint);
    const bool steady = before == 0 || before == pixelsPerPoint;
    const Color tint = displayedColor();
    // Written as a negation so that a scale that is not a number returns here too.
    if (tint.a == 0 || typeset().em <= 0 || !(pixelsPerPoint > 0)) return;

    const float outline = bitmapFont_ ? 0 : outlineWidth_;
    if (shadowColor_.a > 0) {
        // The offset is applied before `toWorld`, so the shadow turns and scales with the label.
        // It is drawn with the outline's width, to match the outlined letters.
        const Affine shifted = toWorld * Affine{.tx = shadowOffset_.x, .ty = shadowOffset_.y};
        drawLines(renderer, shifted, modulated(shadowColor_, tint), outline, steady, true);
    }
    if (outline > 0) drawLines(renderer, toWorld, modulated(outlineColor_, tint), outline, steady, true);
    drawLines(renderer, toWorld, modulated(textColor_, tint), 0, steady, false);
}

void Label::drawLines(Renderer& renderer, const Affine& toWorld, Color color, float outline, bool steady,
                      bool behind) const {
    const Typeset& set = typeset();
    const float scale = set.layout.scale;
    const float em = set.em * scale;
    const float lineHeight = font().lineHeight() * em;
    // The painter gets the em after shrinking, so shrunk text is rasterised at the size it is seen
    // at.
    GlyphPainter painter(renderer, toWorld, font(), em, {outline, behind}, steady);

    float top = textTop();
    for (const TextLayout::Line& line : set.layout.lines) {
        const float width = line.width * scale;
        Vec2 pen{lineStart(width), top - font().ascent() * em};
        // From here on, `top` is the bottom of this line and the top of the next. It has to move
        // before the test below, or a line out of view would leave those after it too high.
        top -= lineHeight;
        // One em more on each side leaves room for what sticks out of the line, such as an
        // overhanging letter.
        const Rect reach{pen.x - em, top - em, width + 2 * em, lineHeight + 2 * em};
        if (!toWorld.apply(reach).intersects(renderer.visibleArea())) continue;

        if (underlined_) {
            const float thickness = std::max(kUnderlineThickness * em, 1.f);
            renderer.fillRect(color, toWorld, {pen.x, pen.y - kUnderlineDrop * em, width, thickness});
        }
        // A long line, as in a text box that scrolls, is mostly out of view: its glyphs there are not even made.
        const auto inView = [&](float advance) {
            const Rect glyphReach{pen.x - em, top - em, advance + 2 * em, lineHeight + 2 * em};
            return toWorld.apply(glyphReach).intersects(renderer.visibleArea());
        };
        for (size_t i = line.begin; i < line.end; ++i) {
            const float advance = set.advances[i] * scale;
            // The pen moves by the whole advance, read before `i` skips to the cluster's last
            // character. Characters that are not drawn still move it, which is how a space takes
            // up its width.
            if (const size_t length = set.clusters[i]) {
                if (inView(advance)) painter.draw(std::u32string_view(set.text).substr(i, length), pen, color);
                i += length - 1;
            } else if (set.text[i] > ' ' && !isUnseen(set.text[i], font()) && inView(advance)) {
                painter.draw(set.text[i], pen, color);
            }
            pen.x += advance;
        }
    }
}

}  // namespace stage
