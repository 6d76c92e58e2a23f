// The desktop's window and graphics context, and the loop that runs the game in it. The host calls `run`; a test
// steps the director itself and calls `draw` or `screenshot` only when it wants to see something.
//
//     Window window;
//     if (application.onLaunched()) window.run();
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"

struct SDL_Window;
union SDL_Event;

namespace stage {

class DesktopInput;

class Window : public Display {
public:
    enum class Mode { onScreen, offscreen };

    // Becomes the director's display. There is one at a time.
    explicit Window(Mode mode = Mode::onScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    // Throws std::runtime_error, with the reason, when the system gives no window or no OpenGL ES 2.0.
    void open(const std::string& title, Size size) override;
    bool isOpen() const override { return context_ != nullptr; }

    // Runs frames in real time until the window is closed or the director ends, then calls `close`.
    void run();
    // Passes the system's pending events on to the game.
    void pollEvents();

    // What minimising, restoring and closing do: the application's hooks, each once per change. Both `suspend` and
    // `close` then write the settings.
    void suspend();
    void resume();
    void close();

    // Draws the running scene, without moving time on.
    void draw();
    // Draws, and returns the window's pixels.
    Image capture();
    // Draws, and writes a PNG.
    bool screenshot(const std::string& path);

private:
    void handle(const SDL_Event& event);
    void adoptDrawableSize();
    void runFrames();

    Mode mode_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<DesktopInput> input_;
    bool suspended_ = false;
};

}  // namespace stage
