// The main function of every group's renderer.
#include <exception>
#include <iostream>

#include "tools/art/Output.h"

// The try covers the whole body, so an error while collecting, drawing or writing gives a message
// and status 1. Wrong arguments give status 2.
int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Collecting comes before the arguments are looked at, so a name claimed twice is reported
    // whatever the command.
    const art::Catalogue& catalogue = art::collectCatalogue();
    if (args.size() == 2 && args[0] == "render") {
        for (const auto& [name, sheet] : catalogue.sheets) art::writeSheet(name, sheet, args[1]);
        for (const art::Entry& picture : catalogue.pictures) art::writePicture(picture, args[1]);
        for (const art::FontEntry& font : catalogue.fonts) art::writeFont(font, args[1]);
        return 0;
    }
    if (args.size() >= 2 && args.size() <= 4 && args[0] == "contact") {
        const double zoom = args.size() > 3 ? std::stod(args[3]) : art::kPixelsPerPoint;
        // The default pattern "." matches every name that is not empty.
        art::writeContactSheet(catalogue, args.size() > 2 ? args[2] : ".", zoom, args[1]);
        return 0;
    }
    std::cerr << "usage: " << argv[0] << " render FOLDER | contact FILE.png [PATTERN [ZOOM]]\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
}
