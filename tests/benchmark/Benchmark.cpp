/*
 * Keeps the list of cases, which fill it as they are constructed, and the measuring tools that
 * they share.
 */
#include "tests/benchmark/Benchmark.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Renderer.h"

namespace benchmark {

Case::Case(const char* name, Figures (*measure)()) : name(name), measure(measure) {
    all().push_back(this);
}

std::vector<const Case*>& Case::all() {
    // Made on first use, so it exists whichever file's case is constructed first.
    static std::vector<const Case*> cases;
    return cases;
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // For an even count this is the upper middle: 1, 2, 3, 4 gives 3. An empty list throws.
    return samples.at(samples.size() / 2);
}

void awaitDrawing() {
    // Reading a pixel back cannot finish before the drawing has.
    stage::Renderer::readPixels(0, {1, 1});
}

}  // namespace benchmark
