// The bitmap fonts: plump outlined figures, all digits equally wide so that counters do not jitter.
#include <cmath>

#include "art/parts/Interface.h"

namespace art {
namespace {

struct Face {
    int lineHeight;
    double size;
    double edge;
    Color top, bottom;
};

Glyph glyphOf(const Face& face, char32_t code, const std::string& text) {
    const TextRun run = textRun(text, face.size);
    // Figures are set 0.6 of the edge further apart than the typeface asks, while the cell is
    // wider by the rounded-up edge plus 1 on both sides. With an edge of 2.2 that is 4 a side, so
    // neighbouring cells overlap.
    const int advance = static_cast<int>(std::lround(run.advance + face.edge * 0.6));
    const int width = advance + 2 * static_cast<int>(std::ceil(face.edge + 1));
    return {code, width, advance, [=](Canvas& c) {
                const double baseline = face.lineHeight / 2.0 + face.size * 0.33;
                const double plumpness = face.size * 0.04;
                const Path letter = run.outline.moved((width - run.advance) / 2, baseline);
                const Paint paint = vertical(baseline - face.size * 0.6, baseline, face.top, face.bottom);
                // The dark outline goes first, doubled half an edge lower to look heavier at the
                // foot; the paint then covers its inner part.
                c.stroke(letter + letter.moved(0, face.edge * 0.5), kInk, plumpness + 2 * face.edge);
                c.stroke(letter, paint, plumpness);
                c.fill(letter, paint);
            }};
}

void enterFont(const std::string& file, const Face& face, const std::string& characters) {
    std::vector<Glyph> glyphs;
    // Takes one byte for one character, so the lists can hold ASCII only.
    for (const char character : "0123456789 " + characters) glyphs.push_back(glyphOf(face, character, {character}));
    bitmapFont(file, face.lineHeight, std::move(glyphs));
}

}  // namespace

ART(fonts) {
    enterFont("number_common.fnt", {27, 27.5, 2.2, kWhite, kCream}, "+-.,:/%xeKkMB");
    enterFont("number_common_big.fnt", {84, 80, 5, kYellow.light(0.5), kGold}, "+-");
    enterFont("number_clock.fnt", {22, 19, 1.8, kWhite, kYellow}, ":");
    enterFont("caution_num.fnt", {22, 19, 1.6, kWhite, kWhite}, "+");
}

}  // namespace art
