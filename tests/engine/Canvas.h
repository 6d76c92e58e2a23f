// A running scene in an offscreen window of 200 x 100 points, with a folder of its own for the files a test makes.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/Value.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Node.h"
#include "tests/engine/RunningScene.h"
#include "tests/support/Sandbox.h"

namespace stage {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace stage

class Canvas : public RunningScene {
protected:
    explicit Canvas(stage::Window::Mode mode = stage::Window::Mode::offscreen) : window(mode) {}

    void SetUp() override;
    void TearDown() override;

    // Of the window as it is now, at design points from the bottom left.
    stage::Color pixel(float x, float y);
    // The pixels of the window that pass the test.
    int count(const std::function<bool(stage::Color)>& test);
    int count(stage::Color color);

    void writePng(const std::string& name, stage::PixelSize size, const std::function<stage::Color(int x, int y)>& at);
    void writePlist(const std::string& name, const stage::Value& root);
    // "sheet.plist", at 2 pixels a point. "flag" is 20 x 20 points, trimmed to its top left 10 x 10, which are red on
    // the left and green on the right; "blue" and "white" are plain 10 x 10.
    void loadSheet();

    template <class T>
    T* place(T* node, stage::Vec2 corner = {}, stage::Node* parent = nullptr) {
        node->setAnchor(stage::anchor::kBottomLeft);
        node->setPosition(corner);
        (parent ? parent : scene.get())->addChild(node);
        return node;
    }

    stage::Size windowSize{200, 100};
    stage::Size designSize{200, 100};
    support::TempFolder folder;
    support::LogCapture logged;
    stage::Window window;
};
