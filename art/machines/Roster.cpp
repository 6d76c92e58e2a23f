// A picture for every row of the machine tables, and for what each row makes.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "art/kit/Art.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

/// A slot's 5 by 5 tiles, before the game enlarges them by 1.66, with room above.
constexpr Size kMachineFrame{146, 150};
// The middle of the width, with 39 left below it for the near corner of the tiles.
constexpr Point kMachineOrigin{73, 111};
constexpr int kWorkingFrames = 3;
/// Panels show the icons half as large again.
constexpr double kIconPixels = 3;

using Row = std::map<std::string, std::string>;

// Reads a table into one map per line, keyed by the names in the first line that has cells. Lines
// are cut at every comma, with no regard for quotes, and blank lines are skipped. An empty last
// cell yields no entry, so looking it up with at() throws, as does any unknown column.
std::vector<Row> readTable(const std::string& name) {
    std::ifstream file("res/tables/" + name);
    if (!file) throw std::runtime_error("cannot read " + name);
    std::vector<std::string> columns;
    std::vector<Row> rows;
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> cells;
        std::istringstream stream(line);
        for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
        if (columns.empty()) {
            columns = cells;
        } else if (!cells.empty()) {
            Row& row = rows.emplace_back();
            // A line with more cells than the header throws here instead of losing data.
            for (size_t i = 0; i < cells.size(); ++i) row[columns.at(i)] = cells[i];
        }
    }
    return rows;
}

// Cuts the resource name at its last underscore: "some_machine_02" gives "some_machine". A name
// without one is returned whole.
std::string kindOf(const Row& row) {
    return row.at("resId").substr(0, row.at("resId").rfind('_'));
}

// The last three digits of the id: 2013 gives 13. An id that does not start with a number throws.
int levelOf(const Row& row) {
    return std::stoi(row.at("id")) % 1000;
}

// Draws the working cycle for one row. Food and sauce machines share this, and the kind and level
// taken from the row decide what drawMachine is asked for.
void enterMachine(const Row& row, const std::string& dish) {
    Sheet("sceneobj1").frames(row.at("resId") + "_%02d", kWorkingFrames, kMachineFrame, [=](Canvas& c, int, double t) {
        c.origin(kMachineOrigin.x, kMachineOrigin.y);
        drawMachine(c, kindOf(row), levelOf(row), dish, t);
    });
}

}  // namespace

ART(foodMachines) {
    // The game enlarges machines 1.66 times, which outweighs the camera's widest view.
    Sheet("sceneobj1").neverReduced();
    for (const Row& row : readTable("foodmachine.csv")) {
        const std::string dish = row.at("#emoji");
        enterMachine(row, dish);
        Sheet("sceneobj2", kIconPixels).frame(row.at("foodResId"), {42, 42}, [=](Canvas& c) {
            c.emoji(dish, 21, 21, 36, 1.1);
        });
    }
}

ART(sauceEffects) {
    const std::pair<const char*, const char*> effects[] = {{"SAUCE_EFFECT_DIGEST", "😋"},
                                                           {"SAUCE_EFFECT_PRICE", "💰"},
                                                           {"SAUCE_EFFECT_HAPPINESS", "💖"},
                                                           {"SAUCE_EFFECT_EXPERIENCE", "🌱"},
                                                           {"SAUCE_EFFECT_MOVEMENT", "👟"}};
    for (const auto& [name, glyph] : effects) {
        // The capture copies the pointer out of the structured binding, which a C++17 lambda
        // cannot capture by name.
        Sheet("sceneobj2", kIconPixels).frame(name, {42, 42}, [glyph = glyph](Canvas& c) {
            c.shape(circle(21, 21, 18.5), kCream, {.line = 1.6});
            c.emoji(glyph, 21, 21, 25, 0.9);
        });
    }
}

// Each row gives a machine and two pictures of its sauce.
ART(sauceMachines) {
    for (const Row& row : readTable("sauce-machine.csv")) {
        enterMachine(row, "");
        for (const double size : {1, 2}) {
            const std::string name = row.at("sauceResId") + (size == 2 ? "_x2" : "");
            // The doubled picture goes on another sheet and leaves out the larger pixel setting.
            // Frame, origin and scale all grow with size: 84 by 84, (42, 43) and 1.84 when it is
            // 2.
            const Sheet sheet = size == 2 ? Sheet("sceneobj1") : Sheet("sceneobj2", kIconPixels);
            sheet.frame(name, {42 * size, 42 * size}, [=](Canvas& c) {
                c.origin(21 * size, 21.5 * size, 0.92 * size);
                drawSauce(c, kindOf(row), levelOf(row));
            });
        }
    }
}

}  // namespace art
