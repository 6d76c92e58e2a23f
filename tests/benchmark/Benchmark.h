// The cases of the `benchmark` program. Each file registers its own:
//
//     const benchmark::Case kSprites{"sprites", measureSprites};
//
// Every case runs in a process of its own, so it may use the game's singletons and open a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace benchmark {

struct Figure {
    std::string what;
    double value = 0;
    std::string unit;
    // The most that it ought to be.
    std::optional<double> limit;
};

using Figures = std::vector<Figure>;

struct Case {
    Case(const char* name, Figures (*measure)());

    static std::vector<const Case*>& all();

    std::string name;
    Figures (*measure)();
};

// How long the work takes, on the real clock.
double milliseconds(const std::function<void()>& work);
double median(std::vector<double> samples);
// Returns when the driver has really drawn what it was given.
void awaitDrawing();

}  // namespace benchmark
