// One scene with every kind of node and text in five scripts, for looking at:
//
//     SHOWCASE=out.png        test-engine --gtest_filter='Showcase.*'    writes it to a file
//     SHOWCASE=window         test-engine --gtest_filter='Showcase.*'    runs it in a window until that is closed
//     SHOWCASE=window:out.png test-engine --gtest_filter='Showcase.*'    draws it in a real window and writes that
#include <GLES2/gl2.h>

#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Canvas.h"

using namespace stage;

namespace {

// The test counts kInk and kAccent in the finished picture, so a change of colours has to leave
// more than 1000 pixels of each.
constexpr Color kPaper{250, 243, 226}, kInk{70, 51, 110}, kAccent{237, 110, 69}, kLeaf{96, 170, 96};

constexpr std::string_view kWindow = "window";

// An unset variable and an empty one mean the same: draw, check and write nothing.
std::string destination() {
    const char* value = std::getenv("SHOWCASE");
    return value ? value : "";
}

// Testing the prefix covers both "window" and "window:out.png".
bool onScreen() {
    return destination().starts_with(kWindow);
}

class Showcase : public Canvas {
protected:
    // The base class needs the mode at construction, so it is read from the environment here. View
    // and design share one size, and the positions below are points in a plane of 1136 by 640.
    Showcase() : Canvas(onScreen() ? Window::Mode::onScreen : Window::Mode::offscreen) {
        windowSize = designSize = {1136, 640};
    }

    // Makes the art in code, so the scene depends on no picture files. It has to run before the
    // scene is built, which loads these files by name without the "@2x". That suffix means two
    // pixels to a point: the 96-pixel disc measures 48 points.
    void writeArt() {
        writePng("disc@2x.png", {96, 96}, [](int x, int y) {
            // The edge fades over one pixel: at a distance of 46.5 from the centre 0.5 is left, an
            // alpha of 127. The centre is 47.5 because the pixels run from 0 to 95.
            const float inside = std::clamp(47 - Vec2(x - 47.5, y - 47.5).length(), 0.f, 1.f);
            return color::kWhite.withAlpha(static_cast<std::uint8_t>(255 * inside));
        });
        writePng("diamonds@2x.png", {192, 48}, [](int x, int y) {
            // The remainder draws the same diamond in both halves, and x picks the colour. An
            // exact diamond would end at 24; ending at 26 makes neighbours overlap a little, so no
            // gaps show between the tiles.
            return std::abs(x % 96 - 47.5) / 2 + std::abs(y - 23.5) > 26 ? color::kClear : x < 96 ? kLeaf : kAccent;
        });
        writePlist("sparks.plist", ValueMap{{"texture", "disc.png"},
                                            {"angleVariance", 25},
                                            {"speed", 220},
                                            {"gravityY", -260},
                                            {"startSize", 16},
                                            {"endSize", 4},
                                            {"startColor", "#FFB020"},
                                            {"endColor", "#FF402000"}});
        // A bitmap font with a single character, 111, which is "o", and the disc as its page. An
        // advance of 50 for a width of 48 leaves two points between the discs.
        folder.write(
            "dots.fnt",
            "common lineHeight=48 base=40\npage id=0 file=\"disc.png\"\nchar id=111 width=48 height=48 xadvance=50");
    }

    // Places a label and checks at once that the fonts cover its text. The check comes before the
    // caller adds bold, an outline or a box, so it speaks for the plain style alone.
    Label* addText(const std::string& text, float size, Vec2 corner, Node* parent = nullptr) {
        Label* label = place(make<Label>(text, size), corner, parent);
        label->setTextColor(kInk);
        EXPECT_EQ(label->fit().missingGlyphs, 0) << text;
        return label;
    }

    // The disc is 48 points wide: 23 of corner, 2 of middle and 23 of corner. Only the middle
    // stretches, so the ends stay round at any larger size.
    static NineSlice* pill(Color color) {
        NineSlice* pill = NineSlice::fromFile("disc.png", {23, 23, 2, 2});
        pill->setColor(color);
        return pill;
    }

    void addTexts() {
        float y = 630;
        for (const char* text :
             {"Today’s special: crème brûlée", "Добро пожаловать в ресторан", "欢迎光临，请排队点餐。",
              "いらっしゃいませ、ご注文は？", "어서 오세요, 주문하시겠어요?"}) {
            // The five rows run from 588 down to 420 and stay clear of the styled texts at 360.
            // Each language appears regular, bold and small, the small one raised by 6 to sit
            // better beside the others.
            y -= 42;
            addText(text, 26, {20, y});
            addText(text, 26, {430, y})->setBold();
            addText(text, 14, {870, y + 6});
        }
        Label* outlined = addText("Outline 描边", 36, {20, 360});
        outlined->setTextColor(color::kWhite);
        outlined->setOutline(kAccent, 3);
        addText("Shadow", 36, {250, 360})->setShadow({0, 0, 0, 90}, {2, -2});
        addText("Underline", 24, {410, 364})->setUnderlined();
        addText("Turned", 24, {550, 355})->setRotation(-20);
        // The flag, the hand with a skin tone and the family are each several code points that
        // have to come out as one picture.
        addText("Emoji 🇫🇷 👍🏽 👨‍👩‍👧 🍜", 24, {20, 318})->setOutline(kPaper, 2);
        // The white layer has the label's corner and size, so text that leaves its box shows at
        // once. It is added first in order to lie behind the text.
        place(make<ColorLayer>(color::kWhite, Size{220, 70}), {660, 340});
        Label* shrunk = addText("This sentence has to shrink before it fits its box", 40, {660, 340});
        shrunk->setDimensions({220, 70});
        shrunk->setOverflow(Label::Overflow::shrink);
        shrunk->setAlignment(HAlign::centre, VAlign::centre);
        place(Label::withBitmapFont("dots.fnt", "ooo"), {920, 350})->setTextColor(kLeaf);
    }

    void addPictures() {
        auto* chart = place(make<DrawNode>(3), {20, 200});
        chart->addPolygon({{0, 40}, {60, 0}, {120, 40}, {60, 110}}, kLeaf.withAlpha(160));
        chart->addLine({0, 0}, {130, 95}, kAccent);

        // The mask is 48 * 2.2 = 105.6 points wide and the layer behind the text 200, so the cut
        // is visible on both sides. At order -1 the layer is drawn before the label that is its
        // parent.
        Sprite* mask = Sprite::fromFile("disc.png");
        mask->setScale(2.2f);
        addText("clipped\nto a disc 圆", 30, {-70, -36}, place(make<ClipNode>(mask, 0.5f), {240, 255}))
            ->addChild(make<ColorLayer>(kAccent.withAlpha(120), Size{200, 72}), -1);

        Sprite* shaded = place(Sprite::fromFile("disc.png"), {330, 205});
        shaded->setScale(2);
        // The colour runs with the texture coordinates. Multiplying by the alpha of the texture
        // keeps the shape of the disc, which would otherwise become a square.
        shaded->setShader(Shader::fromSource(
            "hues", "void main() { gl_FragColor = vec4(v_texCoord, 0.7, 1.0) * texture2D(u_texture, v_texCoord).a; }"));

        std::vector<int> tiles(25, 1);
        // In a grid of five by five, index 12 is the middle and index 4 a corner, so a floor that
        // is turned or mirrored can be told from a right one.
        tiles[4] = tiles[12] = 2;
        const TileSet diamonds{.texture = Texture::load("diamonds.png"), .columns = 2, .tileSize = {48, 24}};
        auto* floor = place(make<TileLayer>(TileGrid{5, 5, {48, 24}}, diamonds, tiles), {460, 195});
        auto* copy = make<RenderTexture>(designSize);
        // The floor has to be in place before it is captured. The copy is shown 260 points further
        // right and flipped, because GL keeps the bottom row of a rendered texture first.
        copy->capture(*floor);
        place(Sprite::fromTexture(copy->texture()), {260, 0})->setFlippedY(true);

        place(Particles::fromFile("sparks.plist"), {1050, 200});
    }

    void addWidgets() {
        Button* button = place(Button::fromFile("disc.png"), {20, 90});
        // The slices are set before the size, so that growing to 200 by 60 stretches the middle
        // and not the round ends.
        button->setNineSlice({23, 23, 2, 2});
        button->setSize({200, 60});
        button->setColor(kAccent);
        button->setTitle(make<Label>("Press me", 28));
        // The plain pointer is enough, since the button holds this callback. A strong Ref in here
        // would make the button keep itself alive. The test sends no touches, so the new title
        // appears only when someone clicks in the window.
        button->setOnClick([button] { button->title()->setText("Thank you"); });

        place(make<EditBox>(Size{260, 50}, pill(kInk)), {250, 95})->setPlaceholder("Your name");
        auto* password = place(make<EditBox>(Size{260, 50}, pill(kInk)), {250, 30});
        password->setMasked(true);
        password->setText("secret");

        auto* list = place(make<ScrollView>(ScrollView::Direction::vertical, Size{300, 140}), {560, 20});
        list->setBounces(true);
        list->setInnerSize({300, 500});
        for (int row = 0; row < 10; ++row) {
            // Row 0 sits at 450, the top of the 500 points of content, and row 9 at 0. Cards of 46
            // in steps of 50 leave gaps of 4.
            NineSlice* card = place(pill(kLeaf), {0, 450 - 50 * row}, list);
            card->setSize({285, 46});
            addText(format("Row %d", row + 1), 24, {24, 9}, card);
        }
        list->scrollToPercentY(20, 0.5f);
    }
};

// The art comes first because the rest loads it, and the paper is placed before the other nodes so
// that it lies behind them. One second then passes, which lets sparks appear and the half-second
// scroll finish before the picture is drawn.
TEST_F(Showcase, DrawsWithoutComplaint) {
    writeArt();
    place(make<ColorLayer>(kPaper));
    addTexts();
    addPictures();
    addWidgets();
    pass(1);
    window.draw();
    // GL keeps an error until it is asked for, so this also catches one raised earlier, while the
    // scene was being built.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_EQ(logged.lines(), std::vector<std::string>{});

    // A window that shows nothing, or only the paper, has not drawn the scene.
    EXPECT_GT(count(kInk), 1000);
    EXPECT_GT(count(kAccent), 1000);

    std::string file = destination();
    // Takes off the word and the colon: "window:out.png" leaves "out.png". Plain "window" is
    // shorter than that, so the count is capped and nothing is left, which means running the
    // window until it is closed.
    if (onScreen()) file.erase(0, std::min(file.size(), kWindow.size() + 1));
    if (file.empty() && onScreen()) {
        window.run();
    } else if (!file.empty()) {
        EXPECT_TRUE(window.screenshot(file));
    }
}

}  // namespace
