/*
 * Checks what nodes really put on the screen, by building small scenes in the Canvas window and
 * reading its pixels back. Flat colours on a black ground and whole-number sizes let many tests
 * compare exact areas: a 10 x 10 picture is 100 pixels of its colour. Where the picture alone does
 * not tell enough, the renderer's counts of draw calls and quads, the names of frames or the
 * captured log are read as well.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Canvas.h"

using namespace stage;
using namespace stage::color;

namespace {

using Drawing = Canvas;

TEST_F(Drawing, TrimmedFrameKeepsItsPlaceUnderFlips) {
    loadSheet();
    Sprite* flag = place(Sprite::fromFrame("flag"));
    EXPECT_EQ(flag->size(), Size(20, 20));
    const struct {
        bool flipX, flipY;
        Vec2 red, green;
    } cases[] = {{false, false, {2, 15}, {7, 15}}, {true, false, {17, 15}, {12, 15}}, {false, true, {2, 5}, {7, 5}}};
    // Flips mirror the whole 20 x 20 frame, not just the trimmed part. Red lies at x 0 to 5, so
    // flipped it lies at 15 to 20, where 17 finds it. The black count proves that nothing but the
    // 10 x 10 picture is drawn.
    for (const auto& c : cases) {
        flag->setFlippedX(c.flipX);
        flag->setFlippedY(c.flipY);
        EXPECT_EQ(pixel(c.red.x, c.red.y), kRed);
        EXPECT_EQ(pixel(c.green.x, c.green.y), kGreen);
        EXPECT_EQ(count(kBlack), 200 * 100 - 100);
    }
}

TEST_F(Drawing, AlphaTintAndOpacityMultiply) {
    writePng("veil@2x.png", {20, 20}, [](int, int) { return kWhite.withAlpha(128); });
    Sprite* veil = place(Sprite::fromFile("veil.png"));
    EXPECT_EQ(veil->size(), Size(10, 10));
    veil->setColor(kRed);
    veil->setOpacity(128);
    // Over black, 255 x 128/255 x 128/255 is about 64. Leaving out either the file's alpha or the
    // node's opacity would give 128.
    EXPECT_NEAR(pixel(5, 5).r, 64, 1);
    EXPECT_EQ(pixel(5, 5).g, 0);
}

TEST_F(Drawing, RepeatingTextureTilesAndReducedOneDoesNotShimmer) {
    writePng("stripes.png", {64, 64}, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    Texture* stripes = Texture::load("stripes.png");
    stripes->setRepeats(true);
    Sprite* sprite = place(Sprite::fromTexture(stripes, {0, 0, 3000, 1000}));
    // One column in four is white, so tiling without a gap makes a quarter of the window white.
    EXPECT_EQ(count(kWhite), 200 * 100 / 4);
    sprite->setScale(0.13f);
    // Reduced to 0.13, the sprite is 390 x 130 and still covers the window. Every pixel now spans
    // several stripes and must show their average, 255 / 4 or about 64; picking single texels
    // would give black and white instead.
    EXPECT_EQ(count([](Color seen) { return std::abs(seen.r - 64) > 2; }), 0);
}

TEST_F(Drawing, BatchesOneSheetAndCullsWhatIsOffScreen) {
    loadSheet();
    for (int i = 0; i < 100; ++i) place(Sprite::fromFrame(i % 2 ? "blue" : "white"), {i * 10, 0});
    window.draw();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    // The sprites stand 10 points apart, so those at x 0 to 190 are inside the 200 points and the
    // other 80 are culled.
    EXPECT_EQ(renderer().stats().quads, 20);

    // Thousands on one spot, with the blue one last: it must end on top however the quads are
    // split into batches.
    for (int i = 0; i < 5000; ++i) place(Sprite::fromFrame(i < 4999 ? "white" : "blue"), {0, 50});
    EXPECT_EQ(pixel(5, 55), kBlue);
}

TEST_F(Drawing, SpritesOfTwoSheetsShareCallsButKeepTheirOrderWhereTheyOverlap) {
    loadSheet();
    writePng("red.png", {10, 10}, [](int, int) { return kRed; });
    for (int i = 0; i < 10; ++i) place(i % 2 ? Sprite::fromFrame("blue") : Sprite::fromFile("red.png"), {i * 20, 0});
    window.draw();
    // None of the ten overlap, so all of one texture may be drawn before all of the other.
    EXPECT_EQ(renderer().stats().drawCalls, 2);

    // These two make a chain with the blue sprite at x 20 to 30: red covers its right half, and
    // the new blue covers the right half of red. Grouping by texture here would show the wrong
    // colour at 27 or 32.
    place(Sprite::fromFile("red.png"), {25, 0});
    place(Sprite::fromFrame("blue"), {30, 0});
    EXPECT_EQ(pixel(22, 5), kBlue);
    EXPECT_EQ(pixel(27, 5), kRed);
    EXPECT_EQ(pixel(32, 5), kBlue);
}

TEST_F(Drawing, UnloadingASheetDropsOnlyItsNames) {
    loadSheet();
    place(Sprite::fromFrame("blue"));
    SpriteFrame::unloadSheet("sheet.plist");
    frames(1);
    // The name is gone, but the sprite placed before still holds its frame and goes on drawing it.
    EXPECT_EQ(SpriteFrame::find("blue"), nullptr);
    EXPECT_EQ(pixel(5, 5), kBlue);
}

TEST_F(Drawing, NineSliceKeepsCornersMeasuredFromTheTopLeft) {
    writePng("frame.png", {12, 12}, [](int x, int y) { return x < 2 && y < 6 ? kRed : kBlue; });
    // The 2 and 6 match the red corner of the picture, counted from its top left. The corner must
    // keep that size while the rest stretches to 100 x 80.
    place(NineSlice::fromFile("frame.png", {2, 6, 1, 1}))->setSize({100, 80});
    EXPECT_EQ(pixel(1, 75), kRed);
    EXPECT_EQ(count(kRed), 2 * 6);
    EXPECT_EQ(count(kBlue), 100 * 80 - 2 * 6);
}

TEST_F(Drawing, AnimationStaysOnItsLastFrameAndAnEmptyOneDoesNotHang) {
    loadSheet();
    auto* animation = make<Animation>(0.5f);
    for (const char* name : {"flag", "blue", "white"}) animation->addFrame(SpriteFrame::find(name));
    Sprite* sprite = place(make<Sprite>());
    sprite->run(act::animate(animation));
    sprite->run(act::forever(act::animate(make<Animation>(0.1f))));
    // From here each reading falls in the middle of a half-second frame, at 0.25, 0.75, 1.25 and
    // 1.75 s. The last comes after the animation's end at 1.5 s.
    pass(0.25);
    for (const char* expected : {"flag", "blue", "white", "white"}) {
        EXPECT_EQ(sprite->frameName(), expected);
        pass(0.5);
    }
}

TEST_F(Drawing, ShadersShareUniformsByKey) {
    loadSheet();
    folder.write("flat.fsh", "uniform vec4 color; void main() { gl_FragColor = color; }");
    for (int i = 0; i < 3; ++i) {
        // Two sprites share the key "pair", so setting its uniform once colours both, 200 pixels,
        // and leaves the third alone although it uses the same file.
        place(Sprite::fromFrame("white"), {i * 10, 0})->setShader(Shader::load("flat.fsh", i < 2 ? "pair" : "single"));
    }
    Shader::find("pair")->setUniform("color", kRed);
    Shader::find("single")->setUniform("color", kGreen);
    EXPECT_EQ(count(kRed), 200);
    EXPECT_EQ(count(kGreen), 100);
}

TEST_F(Drawing, DrawNodeFillsPolygonsAndLines) {
    auto* shapes = place(make<DrawNode>(4));
    shapes->addPolygon({{10, 10}, {10, 30}, {40, 30}, {40, 10}}, kRed);
    shapes->addLine({50, 50}, {100, 50}, kGreen);
    EXPECT_EQ(count(kRed), 30 * 20);
    // The 4 given to the node is the thickness of its lines, and their ends add nothing to the
    // length.
    EXPECT_EQ(count(kGreen), 50 * 4);
}

TEST_F(Drawing, ClipsNestInsideScrollViewsInsideScaledParents) {
    writePng("half.png", {40, 40}, [](int, int y) { return y < 30 ? kClear : kWhite; });
    Node* scaled = addNode();
    scaled->setScale(2);
    auto* view = place(make<ScrollView>(ScrollView::Direction::vertical, Size{30, 40}), {}, scaled);
    Sprite* bottomStrip = Sprite::fromFile("half.png");
    bottomStrip->setPosition({20, 20});
    auto* byAlpha = place(make<ClipNode>(bottomStrip, 0.5f), {}, view);
    auto* rightPart = make<ColorLayer>(kWhite, Size{100, 100});
    rightPart->setX(10);
    auto* byShape = place(make<ClipNode>(rightPart), {}, byAlpha);
    place(make<ColorLayer>(kRed), {}, byShape);
    // In points, the view leaves x 0 to 30, the strip y 0 to 10, and the shape x from 10 on. What
    // remains is 20 x 10 points, doubled by the scale to 40 x 20 pixels.
    EXPECT_EQ(count(kRed), 40 * 20);
    EXPECT_EQ(pixel(21, 1), kRed);

    // This layer is inside the strip and the view but outside the shape, so it is 30 points wide,
    // or 60 pixels.
    place(make<ColorLayer>(kBlue), {}, byAlpha);
    place(make<ColorLayer>(kGreen, Size{10, 10}), {100, 50});
    EXPECT_EQ(count(kBlue), 60 * 20) << "the inner clip is undone";
    EXPECT_EQ(count(kGreen), 100) << "and so are the outer ones";
}

TEST_F(Drawing, RenderTextureCapturesDuringAFrameAndSaves) {
    struct Mirror : Node {
        // Capturing here, in the middle of the window's own drawing, must leave the renderer fit
        // to go on with the rest of the frame.
        void draw(Renderer&, const Affine&) override { target->capture(*content.get()); }
        Ref<RenderTexture> target = make<RenderTexture>(visibleSize());
        Ref<Node> content = make<ClipNode>(make<ColorLayer>(kWhite, Size{50, 20}));
    };
    auto* mirror = place(make<Mirror>());
    mirror->content->addChild(make<ColorLayer>(kRed));
    // Placed after the mirror, so it draws what was captured in the same frame. Without the flip
    // the red would appear at the top.
    place(Sprite::fromTexture(mirror->target->texture()))->setFlippedY(true);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(count(kRed), 50 * 20);

    const std::string path = folder.path() / "share.jpg";
    ASSERT_TRUE(mirror->target->save(path));
    // The saved picture is upright, with red in its bottom rows. JPEG is lossy, hence 240 and not
    // 255.
    EXPECT_GT(Image::load(path).value().at(5, 95).r, 240);
    EXPECT_FALSE(mirror->target->save(folder.path() / "absent/share.jpg"));
}

TEST_F(Drawing, FiniteParticlesFlyAndRemoveThemselves) {
    loadSheet();
    writePlist("burst.plist", ValueMap{{"frame", "white"},
                                       {"duration", 0.1},
                                       {"maxParticles", 5},
                                       {"rate", 1000},
                                       {"angle", 0},
                                       {"speed", 100},
                                       {"startColor", "#FF0000"}});
    // The reference keeps the node alive after it leaves the scene, so that its parent can still
    // be asked for.
    const Ref<Particles> burst = place(Particles::fromFile("burst.plist"), {50, 50});
    pass(0.5);
    // A rate of 1000 for 0.1 s would make 100 particles, but maxParticles holds them at 5. At
    // speed 100 they are nearly 50 points to the right by now, and each is wide enough to cover x
    // 98.
    EXPECT_EQ(burst->particleCount(), 5u);
    EXPECT_EQ(pixel(98, 50), kRed);
    pass(0.7);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(Drawing, TileMapPlacesTilesAndObjectsAndHasNoSeams) {
    writePng("tiles@2x.png", {196, 48}, [](int x, int y) {
        // Two tiles of 96 pixels, each followed by the spacing of one point, which is 2 pixels
        // here. A diamond that just fills its cell would end at 24; 27 lets neighbours overlap
        // slightly.
        const bool inside = x % 98 < 96 && std::abs(x % 98 - 47.5) / 2 + std::abs(y - 23.5) <= 27;
        return !inside ? kClear : x < 98 ? kGreen : kRed;
    });
    folder.write("map.tmx", R"(<map orientation="isometric" width="3" height="3" tilewidth="48" tileheight="24">
        <tileset firstgid="1" tilewidth="48" tileheight="24" spacing="1"><image source="tiles.png"/></tileset>
        <layer name="floor"><data encoding="csv">1,1,1, 1,1,1, 1,1,1</data></layer>
        <layer name="marks"><data encoding="csv">0,0,2, 0,0,0, 0,0,0</data></layer>
        <objectgroup name="meta"><object name="door" type="3" x="24" y="0" width="48" height="24"/></objectgroup></map>)");
    TileMap* map = place(TileMap::load("map.tmx"));
    EXPECT_EQ(map->size(), Size(144, 72));
    EXPECT_EQ(map->layer("marks")->tile(2, 0), 2);
    EXPECT_EQ(map->layer("marks")->tile(3, 0), 0);
    const MapObject* door = map->findObject("meta", "door");
    // The file counts y from the top and the map from the bottom, to the object's lower edge: 72 -
    // 0 - 24 = 48.
    EXPECT_EQ(Vec2(door->x, door->y), Vec2(24, 48));
    EXPECT_EQ(door->typeNumber(), 3);
    EXPECT_EQ(pixel(120, 36), kRed);

    // The red tile would cross the row read below. At these uneven scales the edges of tiles fall
    // between pixels, where a gap would show as a darker green.
    map->layer("marks")->setVisible(false);
    for (const float scale : {0.53f, 0.77f, 1.31f}) {
        map->setScale(scale);
        for (int x = 30; x < 114; x += 3) EXPECT_GE(pixel(x * scale, 41 * scale).g, 250) << scale << " at " << x;
    }
}

TEST_F(Drawing, ATallTileStandsOnItsCellsBottomLeftCorner) {
    writePng("tower.png", {48, 48}, [](int, int) { return kRed; });
    const TileSet towers{.texture = Texture::load("tower.png"), .tileSize = {48, 48}};
    // The tile is twice as high as its 48 x 24 cell, so it must rise above the cell and not hang
    // below or be squeezed into it.
    auto* layer = place(make<TileLayer>(TileGrid{1, 1, {48, 24}}, towers, std::vector{1}));
    EXPECT_EQ(layer->tilePosition(0, 0), Vec2());
    for (const Vec2 inside : {Vec2{1, 1}, Vec2{46, 1}, Vec2{1, 46}, Vec2{46, 46}}) {
        EXPECT_EQ(pixel(inside.x, inside.y), kRed) << inside.x << "," << inside.y;
    }
    EXPECT_EQ(pixel(24, 50), kBlack);
    EXPECT_EQ(pixel(50, 24), kBlack);
}

TEST_F(Drawing, ChildrenBelowZeroDrawBehindTheirParent) {
    auto* parent = place(make<ColorLayer>(kRed, Size{20, 10}));
    parent->addChild(make<ColorLayer>(kGreen, Size{40, 10}), -1);
    parent->addChild(make<ColorLayer>(kBlue, Size{10, 10}), 0);
    // Green is 40 wide, red 20 and blue 10, all from the same corner, so each shows only where the
    // one in front of it ends.
    EXPECT_EQ(count(kBlue), 100);
    EXPECT_EQ(count(kRed), 100);
    EXPECT_EQ(count(kGreen), 200);
}

TEST_F(Drawing, BadFilesAreNamedOnce) {
    loadSheet();
    const auto shaded = [](const std::string& file) {
        Sprite* sprite = Sprite::fromFrame("white");
        sprite->setShader(Shader::load(file));
        return sprite;
    };
    const std::pair<std::string, std::function<Node*(const std::string&)>> kinds[] = {
        {".png", Sprite::fromFile},
        {"-sheet.plist", [](auto& file) { return SpriteFrame::loadSheet(file), nullptr; }},
        {"-particles.plist", Particles::fromFile},
        {".tmx", TileMap::load},
        {".fnt", [](auto& file) { return Label::withBitmapFont(file, "12"); }},
        {".fsh", shaded}};
    for (const auto& [suffix, load] : kinds) {
        folder.write("garbled" + suffix, "<map \x89PNG");
        for (const std::string& file : {"absent" + suffix, "garbled" + suffix}) {
            // Two attempts, a frame and a drawing give every stage a chance to complain, yet the
            // file's name may be logged just once.
            for (int attempt = 0; attempt < 2; ++attempt) scene->addChild(load(file));
            frames(1);
            window.draw();
            EXPECT_EQ(logged.count(file), 1) << file;
        }
    }

    writePng("cut.png", {50, 50}, [](int, int) { return kRed; });
    // The signature and the header chunk of a PNG take 33 bytes, so 45 keep the size readable but
    // cut off the pixels.
    std::filesystem::resize_file(folder.path() / "cut.png", 45);
    place(Sprite::fromFile("cut.png"));
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(logged.count("cut.png"), 1);
}

}  // namespace
