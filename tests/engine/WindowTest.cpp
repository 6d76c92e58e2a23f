/*
 * Pushes SDL events into a window twice the size of the design and checks what reaches touch
 * listeners, key listeners and the focused text field, along with the application hooks, the clock
 * and the letterboxing. Positions are converted on the way: window pixels are halved and y is
 * turned to count from the bottom. Some tests let the window's own loop run, and a quit event ends
 * it.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/base/Format.h"
#include "engine/events/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Application.h"
#include "engine/widgets/EditBox.h"
#include "tests/engine/Canvas.h"

using namespace stage;

namespace {

class DoubleSizeWindow : public Canvas {
protected:
    DoubleSizeWindow() { windowSize = designSize * 2; }

    // SDL copies an event as it is pushed, so locals are enough. The whole list is queued before
    // the one poll that handles it.
    std::string send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.pollEvents();
        return std::exchange(trace, "");
    }
    static SDL_Event mouse(bool down, int x, int y) {
        return {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                           .button = SDL_BUTTON_LEFT,
                           .state = down,
                           .x = x,
                           .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event key(bool down, SDL_Keycode code, Uint16 modifiers = 0) {
        return {
            .key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = code, .mod = modifiers}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    void traceTouches() {
        // Builds a handler that writes the phase and the rounded position, then returns true,
        // which at the press claims the touch so that its later phases arrive.
        const auto at = [this](const char* phase) {
            return [=, this](Touch& touch) {
                return trace += format("%s %.0f,%.0f ", phase, touch.position.x, touch.position.y), true;
            };
        };
        listenToTouch(addNode(), {at("down"), at("move"), at("up"), at("cancel"), true});
    }
};

TEST_F(DoubleSizeWindow, MouseIsOneFingerAndRealOnesPassThrough) {
    traceTouches();
    // The design is 200 by 100, so the press at 20,40 becomes x 10 and y 100 - 20 = 80. Motion
    // with no button held, or to the same point, gives nothing.
    EXPECT_EQ(
        send({motion(5, 5), mouse(true, 20, 40), motion(20, 40), motion(30, 40), mouse(false, 30, 40), motion(9, 9)}),
        "down 10,80 move 15,80 up 15,80 ");
    // Finger positions are fractions of the window: 0.5 of 200 is 100, and 0.25 from the top is 75
    // from the bottom.
    EXPECT_EQ(send({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}},
                    {.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5f, .y = 0.25f}}}),
              "down 100,75 up 100,75 ");
    EXPECT_EQ(send({mouse(true, 0, 0), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}), "down 0,100 cancel 0,100 ");
}

TEST_F(DoubleSizeWindow, WheelPinchesWithoutPressingAnything) {
    traceTouches();
    float spread = 0;
    const auto measure = [&](const Touches& two) {
        // The present distance over the one at the start, so above 1 when the fingers part. The
        // trace holds just "end", as the listener for single touches must see neither finger.
        spread = (two.at(0)->position - two.at(1)->position).length() / (two[0]->start - two[1]->start).length();
    };
    listenToMultiTouch(addNode(), {.moved = measure, .ended = note("end")});
    EXPECT_EQ(send({{.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}}}), "end");
    EXPECT_GT(spread, 1.05);
    send({{.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}}});
    EXPECT_LT(spread, 0.95);
}

TEST_F(DoubleSizeWindow, KeyboardFeedsTheFocusedBoxAndEscapeIsOtherwiseBack) {
    listenToKeys(addNode(), {.released = [this](int code) { trace += std::to_string(code); }});
    auto* box = place(make<EditBox>(Size{100, 40}, nullptr));
    box->focus();
    SDL_SetClipboardText("pasted");
    send({{.text = {.type = SDL_TEXTINPUT, .text = "ab"}}, key(true, SDLK_BACKSPACE), key(true, SDLK_v, KMOD_LCTRL)});
    EXPECT_EQ(box->text(), "apasted");
    // The first Escape, its release included, is used up by the focused box. The second finds no
    // focus and reaches the listener.
    EXPECT_EQ(send({key(true, SDLK_ESCAPE), key(false, SDLK_ESCAPE)}), "");
    EXPECT_EQ(send({key(true, SDLK_ESCAPE), key(false, SDLK_ESCAPE)}), "6");
}

TEST_F(DoubleSizeWindow, MinimisingRestoringAndClosingRunTheHooksOnce) {
    struct Game : Application {
        bool onLaunched() override { return true; }
        void onBackground() override { settings().set("hooks", hooks += "B"); }
        void onForeground() override { hooks += "F"; }
        std::string hooks;
    } game;
    // Repeats change nothing: the first restore finds the game already in front, and the second
    // minimise finds it already away. That leaves B, then F, and the last B comes with the quit.
    for (const auto what : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        send({windowEvent(what)});
    }
    scene->scheduleOnce("quit", 0.01f, [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    window.run();
    EXPECT_EQ(game.hooks, "BFB");
    EXPECT_NE(files::read("settings.plist").value().find("BFB"), std::string::npos);
}

TEST_F(DoubleSizeWindow, TimeAwayIsNotDeliveredAsOneLongStep) {
    struct Clock : Node {
        Clock() { setUpdating(true); }
        void update(float seconds) override { played += seconds; }
        double played = 0;
    };
    auto* clock = place(make<Clock>());
    static constexpr auto kAway = std::chrono::seconds(1);
    // run() blocks this thread, so another one supplies the events: 0.2 s of play, 1 s away, 0.2 s
    // of play. That makes about 0.4 s played in about 1.4 s of wall time, under the limit of 0.5.
    std::thread player([] {
        const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        std::this_thread::sleep_for(kAway);
        push(windowEvent(SDL_WINDOWEVENT_RESTORED));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        push({.type = SDL_QUIT});
    });
    const auto started = std::chrono::steady_clock::now();
    window.run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    player.join();
    // A step that took the time away in one piece, even cut short, would leave less than this missing.
    EXPECT_LT(clock->played, wall.count() - 0.9);
    EXPECT_GT(clock->played, 0.2);
}

TEST_F(DoubleSizeWindow, AnotherAspectIsLetterboxed) {
    director().setViewSize({200, 200});
    director().setDesignSize({100, 100});
    // The square design is doubled to 200 by 200 and centred in 400 by 200, leaving bars 100 wide.
    // A press at x 50 falls on a bar and is dropped, while x 120 becomes (120 - 100) / 2 = 10.
    director().setViewSize(windowSize);
    place(make<ColorLayer>(color::kRed, Size{500, 500}), {-100, -100});
    EXPECT_EQ(count(color::kRed), 200 * 200);
    traceTouches();
    EXPECT_EQ(send({mouse(true, 50, 100), mouse(false, 50, 100), mouse(true, 120, 100), mouse(false, 120, 100)}),
              "down 10,50 up 10,50 ");
}

}  // namespace
