// The whole game at level 5 with 200 customers, the HUD and sound: its frames, its memory, and what it costs minimised.
#include <SDL_events.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "engine/base/Format.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Http.h"
#include "engine/render/Renderer.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/benchmark/GlRecording.h"
#include "tests/benchmark/Panels.h"
#include "tests/playtest/Driver.h"
#include "ui/UIMain.h"

namespace {

using benchmark::awaitDrawing;
using benchmark::milliseconds;

// Game time, in seconds, that the restaurant runs after entering and before anything is measured.
constexpr int kSettlingSeconds = 60;
constexpr int kComparedFrames = 60;
// Long enough for the saves that run once a second to fall among the measured frames.
constexpr int kPlayedFrames = 5 * support::kFramesPerSecond;
// Enough for a panel to pop up, and for an upload to be answered.
constexpr int kFramesAfterAnAct = 15;
// Three seconds make the 1 % limit equal to 30 ms of processor time.
constexpr std::chrono::seconds kMinimised{3};
// In milliseconds, just under the 16.7 ms that a 60 Hz display allows for a frame.
constexpr double kLongestFrame = 16;

// A restaurant that has been entered and has settled, with the means to time its frames. The
// measurements below share one instance, so each starts from the state that the one before it has
// left.
class Game {
public:
    Game() {
        // SDL reads this variable when its audio starts, so it must be set before the device is
        // opened. The dummy driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        stage::audio::openDevice();
        driver_.run("given consent\ngiven tutorial done\ngiven restaurant 5 8 200\ngiven cart 1001");
        driver_.launch();
        // Switched on before the restaurant is entered, so that the sheets it loads are uploaded
        // then and not in a measured frame that first draws them.
        stage::Texture::setUploadsOnLoad(true);
        driver_.run("enter\nview-object VWCheckout 4");
        worstFrame(support::kFramesPerSecond);
        driver_.wait(kSettlingSeconds);
        worstFrame(kFramesAfterAnAct);
        // The frames above have already raised the maximum. Without the reset, the cost of
        // entering would be reported as the worst frame.
        worstWithDrawing = 0;
    }
    ~Game() { stage::audio::closeDevice(); }

    stage::Window& window() { return driver_.session().window(); }

    // All that the game's thread does up to the frame's last OpenGL call.
    double frame(const std::function<void()>& act = {}) {
        // Both waits stay outside the timer: what the last frame left unfinished, on the network
        // or in the driver, must not count towards this one.
        stage::http::waitUntilIdle();
        awaitDrawing();
        return milliseconds([&] {
            driver_.step();
            // Between the step and the draw, so that whatever `act` opens is drawn within the same
            // timed frame.
            if (act) act();
            window().draw();
        });
    }

    // The most own work in any of so many frames. `act` is part of the first one.
    double worstFrame(int frames, std::function<void()> act = {}) {
        double worst = 0;
        while (frames-- > 0) {
            const double drawingBefore = benchmark::millisecondsDrawing();
            // The exchange hands `act` over and leaves an empty function behind, which frame()
            // skips from the second frame on.
            const double elapsed = frame(std::exchange(act, {}));
            // The drawing counter only grows, so its difference is this frame's share. A frame of
            // 20 ms with 7 ms in the driver counts as 13 ms of own work.
            worst = std::max(worst, elapsed - (benchmark::millisecondsDrawing() - drawingBefore));
            // Kept across calls, unlike `worst`, so that measureGame can report one maximum for
            // all its measurements.
            worstWithDrawing = std::max(worstWithDrawing, elapsed);
        }
        return worst;
    }

    double worstWithDrawing = 0;

private:
    playtest::Driver driver_;
};

// Proves that the replay does the frame's full work, without which comparing their times would
// mean nothing. It expects the recorded frame to be the last thing drawn.
void requireSamePicture(const benchmark::GlRecording& recording) {
    const auto picture = [] { return stage::Renderer::readPixels(0, {1136, 640}).pixels; };
    const auto drawn = picture();
    // Paints over the frame first. Otherwise a replay that drew nothing would leave the old pixels
    // in place and pass.
    stage::renderer().render(nullptr, {0, stage::director().viewport(), stage::visibleSize()}, stage::color::kWhite);
    recording.replay();
    if (picture() != drawn) throw std::logic_error("The replay draws another picture");
}

// Each round times a real frame, records a second draw of the same state untimed, and then times
// the replay of that recording. Taking turns exposes both sides to the same disturbances.
benchmark::Figures compareWithReplay(Game& game) {
    std::vector<double> frames, replays;
    for (int i = 0; i < kComparedFrames; ++i) {
        const double submitting = game.frame();
        // frame() stops the clock once the calls are submitted, so the driver's remaining work is
        // added here. The replay below includes it too.
        frames.push_back(submitting + milliseconds(awaitDrawing));
        const benchmark::GlRecording recording([&] { game.window().draw(); });
        awaitDrawing();
        if (i == 0) requireSamePicture(recording);
        replays.push_back(milliseconds([&] {
            recording.replay();
            awaitDrawing();
        }));
    }
    // The limit applies to the ratio of the medians: a frame of 5 ms over a replay of 4 ms gives
    // 1.25 and just meets it.
    return {{"a whole frame with the HUD, median", benchmark::median(frames), "ms"},
            {"a bare replay of its OpenGL calls", benchmark::median(replays), "ms"},
            {"frame over replay", benchmark::median(frames) / benchmark::median(replays), "x", 1.25}};
}

// The answer has to arrive within the measured frames. If it has not, or is not ok, `uploaded`
// stays false and no figure is given for an upload that did not work.
double worstFrameOfUpload(Game& game) {
    bool uploaded = false;
    const double worst = game.worstFrame(kFramesAfterAnAct, [&] {
        BVGameModel::getInstance()->uploadData([&](const MetaResponse& response) { uploaded = response.ok; });
    });
    if (!uploaded) throw std::runtime_error("The upload has failed");
    return worst;
}

benchmark::Figure slowestPanel(Game& game) {
    const auto panels = benchmark::panels();
    benchmark::Figure slowest{.unit = "ms", .limit = kLongestFrame};
    for (const benchmark::Panel& panel : panels) {
        // The panel is made inside `act`, so its construction counts towards the first frame; the
        // other frames cover its popping up.
        const double worst =
            game.worstFrame(kFramesAfterAnAct, [&] { UIMain::getInstance()->showPanelOnStack(panel.make()); });
        if (worst > slowest.value) {
            slowest.value = worst;
            slowest.what = stage::format("the same as %d panels open (%s)", panels.size(), panel.name);
        }
        // Clears the stack, so that the next panel is measured without this one beneath it.
        UIMain::getInstance()->popAllPanels();
        support::wait(1);
    }
    return slowest;
}

// On Linux ru_maxrss counts units of 1024 bytes, so 500,000 becomes 512 MB. It is a high-water
// mark of the whole process, launch included.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// The window's own loop on the real clock, with every thread of the process counted. It ends the game.
double percentOfCoreMinimised(Game& game) {
    // The news that the window has been shown would wake it again.
    game.window().pollEvents();
    game.window().suspend();
    stage::http::waitUntilIdle();
    awaitDrawing();
    // Sleeps beside the loop and then ends it with a quit event, which SDL lets any thread push.
    // As a jthread it is joined when the function returns.
    const std::jthread closer([] {
        std::this_thread::sleep_for(kMinimised);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    // std::clock counts the processor time of all the process's threads, not the time that passes:
    // 30 ms used during 3,000 ms gives 1 %.
    const std::clock_t before = std::clock();
    const double elapsed = milliseconds([&] { game.window().run(); });
    const double used = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    return 100 * used / elapsed;
}

// The order matters. The drawing maximum is read after the frames that raise it, the memory after
// the panels have been open, and the minimised share comes last because it ends the game's loop.
benchmark::Figures measureGame() {
    Game game;
    benchmark::Figures figures = compareWithReplay(game);
    figures.push_back(
        {"a frame's own work, worst of 5 s with their saves", game.worstFrame(kPlayedFrames), "ms", kLongestFrame});
    figures.push_back({"the same during an upload", worstFrameOfUpload(game), "ms", kLongestFrame});
    figures.push_back(slowestPanel(game));
    figures.push_back({"the worst of these with the driver's drawing", game.worstWithDrawing, "ms"});
    figures.push_back({"peak memory", peakMegabytes(), "MB", 600});
    figures.push_back({"share of a core while minimised", percentOfCoreMinimised(game), "%", 1});
    return figures;
}

const benchmark::Case kCase{"game", measureGame};

}  // namespace
