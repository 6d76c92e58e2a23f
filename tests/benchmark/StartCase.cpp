// How soon the real program shows its first frame, and how long the loading screen ever stands still.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/support/Programs.h"
#include "ui/UILoading.h"

namespace {

constexpr int kStarts = 5;
constexpr std::chrono::microseconds kFrameInterval{1'000'000 / support::kFramesPerSecond};

double millisecondsToFirstFrame() {
    std::optional<support::RunningGame> game;
    return benchmark::milliseconds([&] {
        game.emplace("SDL_VIDEODRIVER=offscreen");
        if (!game->awaitLog("first frame shown")) throw std::runtime_error("The game did not start");
    });
}

// Whole frames, drawing included, up to the first one of the cover.
std::vector<double> loadingFrames() {
    playtest::Driver game;
    game.launch();
    // As in a real window; offscreen, a sheet would otherwise be decoded only when it is first drawn.
    stage::Texture::setUploadsOnLoad(true);
    const auto draw = [&] {
        game.session().window().draw();
        benchmark::awaitDrawing();
    };
    draw();

    std::vector<double> frames;
    // At the real pace, since sheets are decoded between the frames.
    for (auto due = std::chrono::steady_clock::now(); !playtest::shown<UILoading>().empty();) {
        due = std::max(due + kFrameInterval, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
        stage::http::waitUntilIdle();
        frames.push_back(benchmark::milliseconds([&] {
            game.step();
            draw();
        }));
    }
    return frames;
}

benchmark::Figures measureStart() {
    std::vector<double> starts(kStarts);
    std::ranges::generate(starts, millisecondsToFirstFrame);
    return {{"process start to first frame, median of 5", benchmark::median(starts), "ms", 500},
            {"the longest frame while loading", std::ranges::max(loadingFrames()), "ms", 250}};
}

const benchmark::Case kCase{"start", measureStart};

}  // namespace
