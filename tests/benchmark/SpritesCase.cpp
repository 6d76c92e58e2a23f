// What the engine adds to the cost of drawing a crowd: whole frames, logic included, against a bare OpenGL loop that is
// handed the same quads ready-made and draws them from the same texture. The two take turns, frame by frame.
#include <GLES2/gl2.h>

#include <cmath>
#include <stdexcept>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/desktop/Window.h"
#include "engine/platform/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace stage;

constexpr int kSprites = 2000;
// At 64 points each, the poses fill the sheet's width: 1,024 pixels at double scale are 512
// points.
constexpr int kPoses = 8;
constexpr Size kSpriteSize{48, 64};
// Drawn by both sides but not counted, so that first-time costs stay out of the medians.
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;

// Writes the sheet into the folder and loads it by its plain name, without the @2x. The resource
// root must point to the folder before that.
Texture* loadSheet(const support::TempFolder& folder) {
    Image sheet({1024, 128});
    // An uneven pattern, so that a quad with wrong texture coordinates shows in the comparison. At
    // four bytes a pixel a row has 4,096 bytes, so each row is shifted by one: row 0 starts with 0
    // and row 1 with 1.
    for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    sheet.save(folder.path() / "walkers@2x.png");
    files::setResourceRoot(folder.path());
    return Texture::load("walkers.png");
}

// The engine's side of the comparison: sprites that share one animation, walk all the time and are
// sorted anew in each frame, so that logic and sorting are paid for as in a game.
class Crowd : public Scene {
public:
    explicit Crowd(Texture* sheet) {
        auto* walk = make<Animation>(0.1f);
        for (int pose = 0; pose < kPoses; ++pose) {
            // Poses start every 64 points but are 48 wide, so pose 3 covers 192 to 240 and a gap
            // separates it from the next.
            walk->addFrame(SpriteFrame::fromTexture(sheet, {Vec2{pose * 64, 0}, kSpriteSize}));
        }
        const auto somewhere = [this] { return Vec2{randomReal(0, size().width), randomReal(0, size().height)}; };
        for (int i = 0; i < kSprites; ++i) {
            Sprite* walker = Sprite::fromFrame(walk->frames()[0].get());
            walker->setPosition(somewhere());
            walker->run(act::forever(act::animate(walk)));
            // The position is read while the sequence is built, before the walker has moved, so
            // the second move leads back to the start and the loop repeats without a jump.
            walker->run(act::forever(act::sequence({act::moveTo(6, somewhere()), act::moveTo(6, walker->position())})));
            addChild(walker);
        }
        setUpdating(true);
    }

    void update(float) override {
        // The lower a walker stands, the later it is drawn, so it covers those behind it. The
        // fraction is cut off: a y of 100.7 gives -100.
        for (Node* walker : children()) walker->setZOrder(-static_cast<int>(walker->y()));
    }
};

// The least that OpenGL needs for the same picture: one program, one buffer and one draw call. Its
// members create OpenGL objects, so a window must be open before it is constructed.
class BareLoop {
public:
    explicit BareLoop(Texture* sheet) : sheet_(sheet) {
        attach(GL_VERTEX_SHADER,
               "attribute vec4 corner; varying vec2 uv;"
               "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }");
        attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D sheet; varying vec2 uv;"
               "void main() { gl_FragColor = texture2D(sheet, uv); }");
        // A bound location takes effect only when the program is linked, so this must come first.
        // draw() relies on the location being 0.
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);
        glGenBuffers(1, &buffer_);
    }

    // Prepares the vertices ahead of draw(), outside the timed part. It takes every child to be an
    // unrotated Sprite, whose bounding box is then exactly its quad.
    void copyQuadsOf(Node& crowd) {
        const Size screen = visibleSize();
        const Size sheet = sheet_->size();
        corners_.clear();
        // In the engine's own order, since overlapping walkers would otherwise cover each other
        // differently.
        for (Node* walker : crowd.childrenInDrawOrder()) {
            const Rect box = walker->boundingBox();
            const Rect& source = static_cast<Sprite*>(walker)->frame()->textureRect();
            // Two triangles that share the diagonal, hence six corners for each quad.
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                // Positions go from points to OpenGL's range of -1 to 1, so the middle of the
                // screen becomes 0. The vertical texture coordinate is flipped, because the
                // image's rows run downwards: corner 0, at the bottom, takes the source's maxY.
                corners_.insert(corners_.end(), {2 * (box.x + corner.x * box.width) / screen.width - 1,
                                                 2 * (box.y + corner.y * box.height) / screen.height - 1,
                                                 (source.x + corner.x * source.width) / sheet.width,
                                                 (source.maxY() - corner.y * source.height) / sheet.height});
            }
        }
    }

    void draw() {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        sheet_->bind();
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(float), corners_.data(), GL_STREAM_DRAW);
        // The engine may have left these arrays enabled. The draw call would then read them too,
        // although this program has no use for them.
        for (const int unused : {Vertex::kTexCoord, Vertex::kColor, Vertex::kFrame}) glDisableVertexAttribArray(unused);
        // Four tightly packed floats for each corner, read from the start of the bound buffer.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, kSprites * 6);
    }

private:
    void attach(GLenum type, const char* source) const {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    Texture* sheet_;
    GLuint program_ = glCreateProgram();
    GLuint buffer_ = 0;
    std::vector<float> corners_;
};

// Rounding moves the odd edge by a pixel; anything more means that the two do different work.
void requireSamePicture(const Image& first, const Image& second) {
    size_t different = 0;
    // Counts single colour bytes that differ by more than 8 levels. With four bytes a pixel, 1136
    // by 640 pixels may have 29,081 of them.
    for (size_t i = 0; i < first.pixels.size(); ++i) different += std::abs(first.pixels[i] - second.pixels[i]) > 8;
    if (different > first.pixels.size() / 100) throw std::logic_error("The bare loop draws another picture");
}

benchmark::Figures measureSprites() {
    const support::TempFolder folder;
    Window window(Window::Mode::offscreen);
    window.open("Sprites", visibleSize());
    // Before the crowd is made, so that its random places and paths are the same in every run.
    seedRandom(1);
    Texture* sheet = loadSheet(folder);
    auto* crowd = make<Crowd>(sheet);
    director().replaceScene(crowd);
    BareLoop bare(sheet);

    std::vector<double> engineTimes, bareTimes;
    // Starts below zero: the 30 warm-up frames have negative numbers and are skipped when the
    // times are stored.
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        const double engineTime = benchmark::milliseconds([&] {
            director().tick(1.0 / 60);
            window.draw();
            benchmark::awaitDrawing();
        });
        // After the engine's frame, so that the bare loop gets the positions just drawn, and
        // between the timers, so that neither side pays for the copying.
        bare.copyQuadsOf(*crowd);
        const double bareTime = benchmark::milliseconds([&] {
            bare.draw();
            benchmark::awaitDrawing();
        });
        if (frame < 0) continue;
        engineTimes.push_back(engineTime);
        bareTimes.push_back(bareTime);
    }
    // The bare loop was the last to draw, so its picture is read first, before the window is asked
    // for its own.
    const Image barePicture = Renderer::readPixels(0, {1136, 640});
    requireSamePicture(barePicture, window.capture());

    const double engineTime = benchmark::median(engineTimes);
    const double bareTime = benchmark::median(bareTimes);
    return {{"draw calls for 2,000 moving, animated sprites", static_cast<double>(renderer().stats().drawCalls), "", 5},
            {"their frame, median", engineTime, "ms"},
            {"the same quads in a bare OpenGL loop", bareTime, "ms"},
            {"frame over bare loop", engineTime / bareTime, "x", 1.25}};
}

const benchmark::Case kCase{"sprites", measureSprites};

}  // namespace
