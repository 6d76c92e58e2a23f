// The real game at its largest: what a frame's logic costs with few and with many customers, and in how many calls
// the world is drawn.
#include <algorithm>
#include <numeric>

#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "model/BVGameModel.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/playtest/Driver.h"
#include "ui/UIMain.h"

namespace {

constexpr int kSettlingSeconds = 60;
// Three minutes of game time, in frames.
constexpr int kMeasuredFrames = 180 * support::kFramesPerSecond;
constexpr int kFew = 25;
constexpr int kMany = 200;

struct Logic {
    double mean = 0;
    double worst = 0;
};

Logic measureLogic(playtest::Driver& game) {
    // Lets the crowd spread out first, so that its arrival is not measured.
    game.wait(kSettlingSeconds);
    std::vector<double> frames;
    for (int frame = 0; frame < kMeasuredFrames; ++frame)
        frames.push_back(benchmark::milliseconds([&] { game.step(); }));
    return {std::reduce(frames.begin(), frames.end()) / kMeasuredFrames, std::ranges::max(frames)};
}

// The worst of several views, without the HUD.
int mostDrawCalls(playtest::Driver& game) {
    // Hidden for the count and shown again at the end, so that the later measurement runs with the
    // HUD as before.
    UIMain::getInstance()->setVisible(false);
    int most = 0;
    // The factor multiplies the zoom, which stops at its lower bound of 0.5; doubling then gives 1
    // and 2.
    game.zoom(0.1f);
    for (int zoom = 0; zoom < 3; ++zoom, game.zoom(2)) {
        for (const char* place : {"VWCheckout 4", "VWCustomer 1", "VWCustomer 50", "VWCustomer 100"}) {
            game.run(stage::format("view-object %s\nwait 1", place));
            // The count belongs to the last frame drawn, so each view is drawn before it is read.
            game.session().window().draw();
            most = std::max(most, stage::renderer().stats().drawCalls);
        }
    }
    // Down to 0.5 again and doubled once, which leaves the zoom at 1.
    game.zoom(0.1f);
    game.zoom(2);
    UIMain::getInstance()->setVisible(true);
    return most;
}

void sellDownTo(playtest::Driver& game, std::size_t count) {
    BVGameModel* model = BVGameModel::getInstance();
    while (model->customers.size() > count) {
        for (BVCustomerVO* customer : model->getAllCustomerInfo()) {
            // Checked before each sale because the outer condition is tested only between rounds:
            // with 26 customers and a target of 25, one is sold and the rest stay.
            if (model->customers.size() > count) model->customerSellInPopulation(customer);
        }
        game.wait(1);
    }
}

benchmark::Figures measureCrowd() {
    playtest::Driver game;
    game.run(stage::format("given consent\ngiven tutorial done\ngiven restaurant 5 8 %d\nenter", kMany));
    // The large crowd comes first, since the same game is then sold down to the small one.
    const Logic many = measureLogic(game);
    const double drawCalls = mostDrawCalls(game);
    sellDownTo(game, kFew);
    const Logic few = measureLogic(game);
    // The last number of each figure is its limit. 200 customers are 8 times 25, so a ratio of up
    // to 8 allows a cost that grows in step with the crowd, but no faster.
    return {{"a frame's logic with 200 customers, mean", many.mean, "ms", 0.5},
            {"its worst frame", many.worst, "ms", 8},
            {"200 customers over 25", many.mean / few.mean, "x", 8},
            {"draw calls for the world, at zoom 0.5, 1 and 2", drawCalls, "", 150}};
}

// Its constructor puts the case on the program's list before main begins.
const benchmark::Case kCase{"crowd", measureCrowd};

}  // namespace
