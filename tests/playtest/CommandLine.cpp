/*
 * Binds the command line's options to the fields of an Options that the caller owns, so parsing
 * fills them in and that object must outlive it.
 */
#include "tests/playtest/CommandLine.h"

#include <CLI/CLI.hpp>

namespace playtest {
namespace {

stage::Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char extra = 0;
    // The trailing %c catches leftovers: "800x600" reads two values, but "800x600px" reads three
    // and is refused. Four digits at most keep the numbers from overflowing, so "12345x600" fails
    // too.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &extra) != 2 || width <= 0 || height <= 0) {
        throw CLI::ValidationError("--size", "expected WxH");
    }
    return {width, height};
}

}  // namespace

void addOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.seed, "The seed of the game's and the monkey's random numbers");
    app.add_option("--lang", options.lang, "The language: 1 English, 2 Chinese, up to 11")->check(CLI::Range(1, 11));
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = parseSize(text); },
        "The window in pixels, as WxH");
    app.add_option("--channel", options.channel, "The distribution channel");
    app.add_option("--time", options.time, "The Unix time at the start, in the years 1970 to 2262")
        ->check(CLI::Range(kEarliestStart, kLatestStart));
    app.add_flag("--verbose", options.verbose, "Print the game's log");
}

}  // namespace playtest
