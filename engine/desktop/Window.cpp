/*
 * Opens an SDL window with an OpenGL ES 2.0 context and drives the game in it. open starts video
 * and sets the surface attributes before it makes the window, then the context and the input.
 * runFrames repeats polling, tick, draw and swap until the director has ended, and naps while
 * suspended or not animating. Events either change the window's own state or go on to
 * DesktopInput. suspended_ keeps the background and foreground calls paired, and close passes
 * through suspend, so the application hears of the background on the way out too.
 */
#include "engine/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace stage {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A stall, or the time spent minimised, reaches the game as no more than this.
constexpr Seconds kLongestStep{0.25};
constexpr std::chrono::milliseconds kIdleNap{100};
constexpr PixelSize kSmallestWindow{568, 320};

// Numbers contexts from 1, since 0 means that there is none; a context made later gets a new
// number.
unsigned contextsMade = 0;

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo(Window::Mode mode) {
    // With these two left on, SDL would repeat a touch as a mouse event or the reverse, and one
    // press could reach the game as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Window::Mode::offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot reach the display");

    // With no display SDL quietly goes offscreen, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // SDL_GetHint also sees the environment, so whoever asks for the offscreen driver by name
        // does not end up here.
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

// Must run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void requestSurface(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

}  // namespace

Window::Window(Mode mode) : mode_(mode) {
    director().setDisplay(this);
}

// Takes down the context before the window it belongs to. If no window was made, video is left
// alone.
Window::~Window() {
    director().setDisplay(nullptr);
    gpu::context = 0;
    if (context_) SDL_GL_DeleteContext(context_);
    if (!window_) return;
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::open(const std::string& title, Size size) {
    if (isOpen()) return;
    startVideo(mode_);
    requestSurface(Application::current() ? Application::current()->surfaceFormat() : SurfaceFormat{});
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("Cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("Cannot start OpenGL ES 2.0");

    gpu::context = ++contextsMade;
    input_ = std::make_unique<DesktopInput>(window_);
    Texture::setUploadsOnLoad(mode_ == Mode::onScreen);
    if (mode_ == Mode::onScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
        SDL_GL_SetSwapInterval(1);
    }
    // Gives the director its view size at once, without waiting for a size event.
    adoptDrawableSize();
}

void Window::run() {
    if (isOpen()) runFrames();
    close();
}

void Window::runFrames() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    bool shown = false;
    // Polling comes before the test, so a quit event stops the loop without one more frame.
    for (pollEvents(); !director().hasEnded(); pollEvents()) {
        if (suspended_ || !director().isAnimating()) {
            // With some video drivers, SDL's own wait for an event wakes a thousand times a second.
            std::this_thread::sleep_for(kIdleNap);
            // Keeps the nap out of the next step's time.
            previous = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        // The exchange yields the last frame's start and stores this one's. After a stall of 2
        // seconds the game gets a step of 0.25.
        director().tick(std::min<Seconds>(now - std::exchange(previous, now), kLongestStep).count());
        draw();
        SDL_GL_SwapWindow(window_);
        if (!std::exchange(shown, true)) log("Window => first frame shown");

        // Where the swap waits for a display no faster than the game, this is already past.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval())), now);
        // Deadlines follow each other, so oversleeping does not add up. With due at 100 ms and an
        // interval of 20, a frame started at 105 waits until 120; one started at 150 moves due to
        // 150 and does not wait, so lost frames are not made up in a rush.
        std::this_thread::sleep_until(due);
    }
}

void Window::pollEvents() {
    if (!isOpen()) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        input_->followFocus();
    }
    // Runs even when no event came, because the game may move the focus during a frame.
    input_->followFocus();
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return director().end();
    if (event.type != SDL_WINDOWEVENT) return input_->handle(event);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return adoptDrawableSize();
        case SDL_WINDOWEVENT_MINIMIZED: return suspend();
        // More than one of these may come for a single restore; resume acts on the first alone.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return resume();
        default: return;
    }
}

void Window::suspend() {
    if (std::exchange(suspended_, true)) return;
    if (input_) input_->cancelMouse();
    if (Application* application = Application::current()) application->onBackground();
    // Comes after onBackground, so that settings the application changes there are written too.
    settings().flush();
}

void Window::resume() {
    if (!std::exchange(suspended_, false)) return;
    if (Application* application = Application::current()) application->onForeground();
}

void Window::close() {
    suspend();
    // suspend returns early when already suspended, so what has changed since then is written
    // here.
    settings().flush();
    director().end();
}

void Window::adoptDrawableSize() {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    // A side of 0 would leave nothing to map points onto, so the last usable size stays in force.
    if (pixels.width > 0 && pixels.height > 0) director().setViewSize({pixels.width, pixels.height});
}

void Window::draw() {
    if (isOpen())
        renderer().render(director().runningScene(), {0, director().viewport(), visibleSize()}, color::kBlack);
}

Image Window::capture() {
    if (!isOpen()) return {};
    // The first drawing tells the labels their present scale, as the frame before would have in a running game.
    draw();
    draw();
    const Size view = director().viewSize();
    // Read before any swap, after which the content of the back buffer is undefined.
    return Renderer::readPixels(0, {static_cast<int>(view.width), static_cast<int>(view.height)});
}

bool Window::screenshot(const std::string& path) {
    return capture().save(path);
}

}  // namespace stage
