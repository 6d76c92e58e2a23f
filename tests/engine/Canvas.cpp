/*
 * Gives a test a window to draw in, a folder for its files, and ways to read back what was drawn.
 * SetUp points the file system at the folder and opens the window before the scene starts. The
 * write helpers put pictures and property lists into the folder, and the pixel and count helpers
 * capture the window anew at each call.
 */
#include "tests/engine/Canvas.h"

#include <SDL_image.h>

#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrame.h"

using namespace stage;

void stage::PrintTo(const Color& color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void Canvas::SetUp() {
    // Reading and writing share one folder, so a test can load by its bare name a file that it has
    // just written.
    files::setResourceRoot(folder.path());
    files::setWritablePath(folder.path());
    window.open("Canvas", windowSize);
    director().setDesignSize(designSize);
    RunningScene::SetUp();
}

void Canvas::TearDown() {
    SpriteFrame::unloadSheet("sheet.plist");
    // The director keeps these sizes beyond this test, so they are put back for the next one.
    director().setViewSize({1136, 640});
    director().setDesignSize({1136, 640});
    RunningScene::TearDown();
}

Color Canvas::pixel(float x, float y) {
    const Image image = window.capture();
    const float density = director().pixelsPerPoint();
    // Image rows run from the top and design points from the bottom: at one pixel a point and 100
    // rows, y 5 reads row 94.
    return image.at(static_cast<int>(x * density), image.size.height - 1 - static_cast<int>(y * density));
}

int Canvas::count(const std::function<bool(Color)>& test) {
    const Image image = window.capture();
    int found = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) found += test(image.at(x, y));
    }
    return found;
}

int Canvas::count(Color color) {
    return count([color](Color seen) { return seen == color; });
}

void Canvas::writePng(const std::string& name, PixelSize size, const std::function<Color(int, int)>& at) {
    std::vector<Color> pixels;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) pixels.push_back(at(x, y));
    }
    // The surface borrows the pixels instead of copying them, so the vector must outlive it. The
    // pitch and format need Color to be four bytes, in the order r, g, b, a.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32,
                                                              size.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, (folder.path() / name).c_str()), 0);
    SDL_FreeSurface(surface);
}

void Canvas::writePlist(const std::string& name, const Value& root) {
    folder.write(name, writePropertyList(root));
}

void Canvas::loadSheet() {
    writePng("sheet.png", {80, 24}, [](int x, int y) {
        // Clear gaps of 8 pixels part the frames, which start at x 0, 28 and 56.
        if (y >= 20 || x % 28 >= 20) return color::kClear;
        return x < 10 ? color::kRed : x < 20 ? color::kGreen : x < 48 ? color::kBlue : color::kWhite;
    });
    const auto frame = [](int x, int source) {
        return ValueMap{{"x", x},    {"y", 0},   {"w", 20},           {"h", 20},
                        {"left", 0}, {"top", 0}, {"sourceW", source}, {"sourceH", source}};
    };
    const ValueMap frames{{"flag", frame(0, 40)}, {"blue", frame(28, 20)}, {"white", frame(56, 20)}};
    writePlist("sheet.plist", ValueMap{{"texture", "sheet.png"}, {"scale", 2.0}, {"frames", frames}});
    ASSERT_TRUE(SpriteFrame::loadSheet("sheet.plist"));
}
