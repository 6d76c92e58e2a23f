// Tours the game in one language and prints what is wrong with its screens; docs/playtest.md tells how to use it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tests/playtest/CommandLine.h"
#include "tests/tour/Tour.h"

int main(int argc, char** argv) {
    playtest::Options options{.lang = UTLanguage::LANG_EN};
    tour::Pictures pictures;
    CLI::App app("Opens every screen of the game and checks its texts and pictures.", "tour");
    playtest::addOptions(app, options);
    app.add_option("--pictures", pictures.folder, "Write a PNG of each stop into this folder");
    // The pattern is compiled into the regex here, replacing the default that matches every stop.
    app.add_option_function<std::string>(
        "--only", [&](const std::string& pattern) { pictures.stops = pattern; },
        "Take pictures only of the stops that match this regular expression");
    // On a request for help or a wrong argument this returns from main, before the game is
    // launched.
    CLI11_PARSE(app, argc, argv);

    // Lives outside the try, so that the faults found before a failure can still be printed.
    tour::Tour tour(options, pictures);
    bool finished = false;
    try {
        // All legs share one running game, so each starts in the scene the previous one left.
        for (const auto visit : {tour::visitCover, tour::visitRestaurant, tour::visitShopAndAccount, tour::visitBoard,
                                 tour::visitMessages}) {
            visit(tour);
        }
        finished = true;
    } catch (const std::exception& error) {
        std::cout << "the tour broke off: " << error.what() << '\n';
    }
    const auto faults = tour.faults();
    for (const std::string& fault : faults) std::cout << fault << '\n';
    // A tour that broke off fails even if it had found no fault by then.
    return finished && faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
