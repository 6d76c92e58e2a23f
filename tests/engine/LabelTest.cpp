/*
 * Checks the layout and drawing of text, from wrapping, shrinking and alignment to emoji and
 * broken UTF-8. Layout is checked exactly with a made-up font of 10 x 10 blocks, whose widths can
 * be added up by hand; real fonts are held to looser bounds, such as a least number of inked
 * pixels. Several tests compare whole captures of the window, so that one changed pixel fails
 * them. Decoding and encoding are tested by themselves at the end.
 */
#include "engine/text/Label.h"

#include <cstring>
#include <set>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/HanForms.h"
#include "engine/text/Utf8.h"
#include "tests/engine/Canvas.h"

using namespace stage;
using namespace stage::color;

namespace {

// As UTF-8 would write any number below 2^21, surrogates included.
std::string looseUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // The shift leaves the lead byte's marker in the low eight bits: C0, E0 or F0 for a length of
    // 2, 3 or 4. The cast drops the rest. U+D800 becomes ED A0 80.
    std::string bytes(1, static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1)));
    for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    return bytes;
}

class Labels : public Canvas {
protected:
    // Every character is a 10 x 10 block: "1" red, "2" green.
    Label* blocks(const std::string& text) {
        // 40 x 20 pixels at two a point make 20 x 10 points, one block for each digit. The space
        // has an advance but no picture.
        writePng("blocks@2x.png", {40, 20}, [](int x, int) { return x < 20 ? kRed : kGreen; });
        folder.write("blocks.fnt",
                     "info face=\"Big blocks\"\ncommon lineHeight=10 base=8\npage id=0 file=\"blocks.png\"\n"
                     "char id=32 xadvance=10\nchar id=49 x=0 y=0 width=10 height=10 xadvance=10\n"
                     "char id=50 x=10 y=0 width=10 height=10 xadvance=10\n");
        // By its full path: fonts are cached by name, and the folder is gone after each test.
        return place(Label::withBitmapFont(folder.path() / "blocks.fnt", text));
    }
};

TEST_F(Labels, WrapAndShrinkOnlyWithinDimensions) {
    using enum Label::Overflow;
    // A zero in the box sets no limit that way. "11 22" is 50 wide and so wraps at 49. "1111"
    // could fit its box as two lines of two, but that would split a word, so it shrinks to 0.5 on
    // one line. In the last case three lines of 10 shrink to 24 / 30 = 0.8.
    const struct {
        const char* text;
        Size box;
        Label::Overflow overflow;
        Size size;
        int lines;
        float scale;
        bool overflows;
    } cases[] = {
        {"11 22", {}, shrink, {50, 10}, 1, 1, false},
        {"11\n2", {}, spill, {20, 20}, 2, 1, false},
        {"", {}, spill, {0, 0}, 0, 1, false},
        {"11 22", {50, 0}, spill, {50, 10}, 1, 1, false},
        {"11 22", {49, 0}, spill, {49, 20}, 2, 1, false},
        {"11111", {20, 20}, spill, {20, 20}, 3, 1, true},
        {"1111", {20, 20}, shrink, {20, 20}, 1, 0.5f, false},
        {"11 22", {0, 4.5}, shrink, {23, 4.5}, 1, 0.45f, false},
        {"11 22 11", {20, 24}, shrink, {20, 24}, 3, 0.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.box.width << " x " << c.box.height);
        Label* label = blocks(c.text);
        label->setDimensions(c.box);
        label->setOverflow(c.overflow);
        EXPECT_EQ(label->size(), c.size);
        EXPECT_EQ(label->lineCount(), c.lines);
        EXPECT_NEAR(label->fit().scale, c.scale, 0.01);
        EXPECT_EQ(label->fit().overflows, c.overflows);
    }
}

TEST_F(Labels, AlignWithinTheirBox) {
    Label* label = blocks("12");
    label->setDimensions({100, 50});
    // The text is 20 x 10 in a box of 100 x 50, which leaves 80 across and 40 up: all, half or
    // none of that goes to the left and below.
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {{HAlign::left, VAlign::top, {0, 40}},
                                                      {HAlign::centre, VAlign::centre, {40, 20}},
                                                      {HAlign::right, VAlign::bottom, {80, 0}}};
    for (const auto& [horizontal, vertical, corner] : cases) {
        label->setAlignment(horizontal, vertical);
        EXPECT_EQ(label->textBounds(), Rect(corner, {20, 10}));
        EXPECT_EQ(pixel(corner.x, corner.y), kRed);
        EXPECT_EQ(pixel(corner.x + 19, corner.y + 9), kGreen);
    }
}

TEST_F(Labels, EveryScriptHasGlyphsAndWraps) {
    for (const char* text :
         {"Crème brûlée, s’il vous plaît", "Добро пожаловать в ресторан", "欢迎光临本餐厅，请排队点餐。",
          "いらっしゃいませ、ご注文をどうぞ", "어서 오세요 주문하시겠어요"}) {
        Label* label = place(make<Label>(text, 20));
        label->setDimensions({130, 0});
        EXPECT_GT(label->lineCount(), 1) << text;
        EXPECT_EQ(label->fit().missingGlyphs, 0) << text;
        EXPECT_FALSE(label->fit().splitsWord) << text;
        EXPECT_GT(count([](Color seen) { return seen.r > 128; }), 300) << text;
        label->removeFromParent();
    }
    // A private-use character has no glyph, and the line break is not counted as missing one. In
    // the next line the block font lacks a "3".
    EXPECT_EQ(make<Label>("a\U0010FFFD\n")->fit().missingGlyphs, 1);
    EXPECT_EQ(blocks("132")->fit().missingGlyphs, 1);
}

TEST_F(Labels, EffectsAddInkOfTheirOwn) {
    Label* label = place(make<Label>("Hill", 50), {20, 20});
    // Effects pile up on one label, so each is measured against the ink before it. Only pure white
    // counts, not the blended edges.
    int ink = count(kWhite);
    label->setBold();
    EXPECT_GT(count(kWhite), ink * 1.2);
    ink = count(kWhite);
    label->setUnderlined();
    EXPECT_GT(count(kWhite), ink + 150);
    label->setOutline(kRed, 2);
    label->setShadow(kBlue, {5, -5});
    EXPECT_GT(count(kRed), 200);
    EXPECT_GT(count(kBlue), 200);
}

TEST_F(Labels, AreRasterisedAtTheSizeTheyAreSeen) {
    const auto isEdge = [](Color seen) { return seen.r > 0 && seen.r < 255; };
    Label* label = place(make<Label>("H", 10));
    label->setScale(8);
    // Glyphs made at size 10 and stretched eight times would have wide grey borders; made at size
    // 80 they are mostly solid.
    EXPECT_GT(count(kWhite), 2 * count(isEdge));
}

TEST_F(Labels, VeryTallTextDrawsOnlyWhatIsInView) {
    std::string text;
    for (int line = 0; line < 400; ++line) text += "line\n";
    Label* label = place(make<Label>(text, 20), {0, -5000});
    // 400 lines of 24 points; the last line break does not open another line.
    EXPECT_EQ(label->size().height, 9600);
    EXPECT_GT(count([](Color seen) { return seen.r > 128; }), 200);
    // The window's 100 points touch at most six lines of 24, with four letters each.
    EXPECT_LE(renderer().stats().quads, 6 * 4);
}

TEST_F(Labels, DrawHanCharactersInTheChosenForms) {
    place(make<Label>("骨直述。", 45));
    std::set<std::vector<std::uint8_t>> pictures;
    for (const HanForms forms : {HanForms::traditional, HanForms::japanese, HanForms::korean, HanForms::simplified}) {
        // The label is not touched: changing the forms must by itself make text already on screen
        // draw anew. Equal pictures would collapse in the set, so four entries mean four different
        // drawings.
        setHanForms(forms);
        pictures.insert(window.capture().pixels);
    }
    EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(Labels, BreakKoreanAtSpacesAndJapaneseNotBeforeSmallKana) {
    Label* label = place(make<Label>("우리 손님들 최고", 20));
    label->setDimensions({85, 0});
    // A break inside a word would fit this on two lines; keeping each word whole takes three.
    EXPECT_EQ(label->lineCount(), 3);
    label->setText("ここでチョコを買");
    // Four characters of 20 fit in 85, but then the second line would start with the small ョ. So チ
    // moves down with it, and the last character needs a third line.
    EXPECT_EQ(label->lineCount(), 3);
}

TEST_F(Labels, SurviveTheGlyphAtlasFillingUp) {
    place(make<Label>("kept", 30));
    const Image before = window.capture();
    // At this size and place the character reaches into the window, so it is drawn and takes room
    // in the atlas.
    Label* churn = place(make<Label>("", 250), {0, -100});
    for (char32_t code = U'一'; code < U'一' + 250; ++code) {
        churn->setText(encodeUtf8({&code, 1}));
        window.draw();
    }
    churn->removeFromParent();
    // The first label must look the same to the pixel, even if its glyphs had to be made again
    // meanwhile.
    EXPECT_TRUE(window.capture().pixels == before.pixels);
}

TEST_F(Labels, TakeEveryCodePointAndAnyBytes) {
    constexpr char32_t kChunk = 0x1000;
    Label* label = place(make<Label>("", 8), {0, 0});
    label->setDimensions({200, 0});
    for (char32_t first = 0; first <= 0x10FFFF; first += kChunk) {
        // Surrogates too, as the bytes that a careless encoder would write for them.
        std::string text;
        for (char32_t code = first; code < first + kChunk; ++code) text += looseUtf8(code);
        label->setText(text);
        ASSERT_GE(label->lineCount(), 1) << std::hex << static_cast<unsigned>(first);
        window.draw();
    }
    for (const char* bytes : {"\xFF\xFE\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80", "\0\0\0", "\xE4\xB8"}) {
        // strlen finds nothing in the string of zeros, so its three bytes are added by hand.
        label->setText(std::string(bytes, std::strlen(bytes) + (bytes[0] == 0 ? 3 : 0)));
        EXPECT_EQ(label->lineCount(), 1);
        window.draw();
    }
}

TEST_F(Labels, KeepAFlagWholeAndBreakBetweenFlags) {
    Label* label = place(make<Label>("🇫🇷🇩🇪🇯🇵🇧🇷", 20));
    const float oneFlag = label->size().width / 4;
    label->setDimensions({oneFlag * 2.5f, 0});
    // Two flags fit in the width of two and a half. A break between the halves of the third would
    // leave a lone letter on each line.
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_FALSE(label->fit().splitsWord);
    // An odd number of flag letters, which cannot all pair up, followed by two noncharacters.
    label->setText("\U0001F1E6\U0001F1E6\U0001F1E6 \uFFFF\uFFFE");
    EXPECT_GE(label->lineCount(), 1);
    // A noncharacter or an unknown format character leaves no box behind.
    label->setDimensions({});
    label->setText("day too");
    const Image plain = window.capture();
    for (const char* text : {"day\uFFFF too", "day\uFDD0 too\U000E0001"}) {
        label->setText(text);
        EXPECT_EQ(label->fit().missingGlyphs, 0) << text;
        EXPECT_TRUE(window.capture().pixels == plain.pixels) << text;
    }
}

TEST_F(Labels, DrawEachEmojiAsOnePictureInColour) {
    const auto isColourful = [](Color seen) {
        // In a grey the three channels are nearly equal, so a wide spread between them means real
        // colour.
        return std::max({seen.r, seen.g, seen.b}) - std::min({seen.r, seen.g, seen.b}) > 60;
    };
    const Font& font = Font::system(false);
    for (const char* text :
         {"🇫🇷", "👍🏽", "👨‍👩‍👧", "😀", "🍜", "❤️", "🏴󠁧󠁢󠁳󠁣󠁴󠁿", "🇦"}) {
        SCOPED_TRACE(text);
        const std::u32string codes = decodeUtf8(text);
        const Cluster cluster = font.clusterAt(codes);
        // The cluster must take in all code points of the sequence, joiners and modifiers too. Its
        // advance is a share of the font size, which is why the label's width is compared with 40
        // times it.
        EXPECT_EQ(cluster.length, codes.size());
        EXPECT_GT(cluster.advance, 0.9f);
        EXPECT_LT(cluster.advance, 1.4f);
        window.draw();  // gives the glyphs a graphics context
        const std::vector<Glyph> glyphs = font.clusterGlyphs(codes, {.size = 40 * GlyphStyle::kSteps});
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_TRUE(glyphs[0].coloured);
        EXPECT_GT(glyphs[0].area.width, 0.9f);
        EXPECT_LT(glyphs[0].area.width, 1.5f);
        EXPECT_GT(glyphs[0].area.height, 0.9f);
        EXPECT_LT(glyphs[0].area.height, 1.5f);

        Label* label = place(make<Label>(text, 40), {10, 10});
        EXPECT_EQ(label->fit().missingGlyphs, 0);
        EXPECT_EQ(label->size().height, 48);
        EXPECT_NEAR(label->size().width, 40 * cluster.advance, 1);
        const Image drawn = window.capture();
        EXPECT_GT(count([](Color seen) { return seen != kBlack; }), 800);
        // The family is drawn in greys.
        if (codes.size() < 5) {
            // The limit also leaves out the flag spelled with tags, which is seven code points
            // long.
            EXPECT_GT(count(isColourful), 300);
        }
        // Its text colour does not paint over the picture; its opacity does fade it.
        label->setTextColor(kRed);
        EXPECT_TRUE(window.capture().pixels == drawn.pixels);
        label->setOpacity(0);
        // With the label as the only thing drawn, full transparency must leave the whole window
        // black.
        EXPECT_EQ(count(kBlack), 200 * 100);
        label->removeFromParent();
    }
    // Text that is asked to be text, and characters that the text's font draws well, stay text.
    for (const char* text : {"#", "7", "©", "❤", "☺︎"})
        EXPECT_EQ(font.clusterAt(decodeUtf8(text)).length, 0u) << text;
    // The digit that stayed text above becomes a picture when the selector and the enclosing
    // keycap follow it.
    EXPECT_EQ(font.clusterAt(U"7\uFE0F\u20E3").length, 3u);
}

TEST_F(Labels, OutlineAndShadowTakeTheShapeOfAnEmoji) {
    const auto isRed = [](Color seen) { return seen.r > 200 && seen.g < 60 && seen.b < 60; };
    Label* label = place(make<Label>("😀", 40), {20, 20});
    // The picture may have reddish pixels of its own, so the outline is measured as what it adds
    // to them.
    const int red = count(isRed);
    label->setOutline(kRed, 3);
    EXPECT_GT(count(isRed), red + 200);
    // A width of 0 takes the outline away before the shadow is looked at.
    label->setOutline(kRed, 0);
    label->setShadow(kBlue, {8, -8});
    EXPECT_GT(count(kBlue), 150);
}

TEST_F(Labels, NeverBreakALineWithinAnEmoji) {
    Label* label = place(make<Label>("👨‍👩‍👧", 20));
    const float one = label->size().width;
    // Too narrow for any of them: a line for each, whole.
    for (const auto& [text, lines] : {std::pair{"👨‍👩‍👧", 1},
                                      {"👍🏽👍🏽👍🏽", 3},
                                      {"🇫🇷🇩🇪 👨‍👩‍👧x", 4}}) {
        label->setText(text);
        // At half the width of one emoji nothing fits, so every cluster takes a line. The last
        // text gives two flags, the family and the "x", while the space takes none.
        label->setDimensions({one / 2, 0});
        EXPECT_EQ(label->lineCount(), lines) << text;
    }
    // Shrunk to fit, as letters would be.
    label->setText("👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧");
    label->setDimensions({2 * one, 24});
    label->setOverflow(Label::Overflow::shrink);
    EXPECT_EQ(label->lineCount(), 1);
    // The box is two emoji wide and one line high. At half size all four fit side by side.
    EXPECT_NEAR(label->fit().scale, 0.5f, 0.02f);
    EXPECT_FALSE(label->fit().overflows);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(encodeUtf8(U"aé中😀"), "aé中😀");
    // A continuation byte with no lead gives one replacement character, and so does a sequence cut
    // short, not one for each of its bytes.
    EXPECT_EQ(decodeUtf8("\x80z\xE4\xB8"), U"\uFFFDz\uFFFD");
    // An overlong NUL, a lone surrogate, a code point past the last, and a lead byte of no length.
    EXPECT_EQ(decodeUtf8("\xC0\x80|\xED\xA0\x80|\xF4\x90\x80\x80|\xFF"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
    // Zero and U+FFFF are valid and stay as they are. The lengths are given because the zero would
    // end the literals.
    EXPECT_EQ(decodeUtf8(std::string("\0\xEF\xBF\xBF", 4)), std::u32string(U"\0\uFFFF", 2));
    // The encoder replaces what UTF-8 may not hold, a surrogate and a number past the last code
    // point, and keeps the last one itself.
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800, 0x110000, 0x10FFFF}), "\uFFFD\uFFFD\U0010FFFF");
}

}  // namespace
