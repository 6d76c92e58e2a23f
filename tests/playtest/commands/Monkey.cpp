// Random input. The monkey has a generator of its own, so that it takes no numbers from the game's.
#include <random>

#include "engine/widgets/EditBox.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"

namespace playtest {
namespace {

class Monkey {
public:
    explicit Monkey(long seed) : random_(seed) {}

    void act(Driver& driver) {
        const unsigned choice = below(20);
        if (choice < 8) {
            driver.tap(anyButton());
        } else if (choice < 14) {
            driver.tap(anyPoint());
        } else if (choice < 16) {
            const stage::Vec2 from = anyPoint();
            driver.drag(from, anyPoint());
        } else if (choice == 16) {
            driver.hold(anyPoint(), 1.2);
        } else if (choice == 17) {
            driver.zoom(0.5f + below(16) / 10.0f);
        } else if (stage::EditBox* box = stage::EditBox::focused()) {
            box->insert("a1@中'\"%");
        } else {
            driver.back();
        }
        driver.wait(below(6) / 10.0);
    }

private:
    unsigned below(unsigned limit) { return random_() % limit; }

    stage::Vec2 anyPoint() {
        const stage::Size screen = stage::visibleSize();
        return {below(static_cast<unsigned>(screen.width)), below(static_cast<unsigned>(screen.height))};
    }

    stage::Vec2 anyButton() {
        auto widgets = shown<stage::Widget>();
        std::erase_if(widgets, [](const stage::Widget* widget) { return !isInSight(*widget); });
        return widgets.empty() ? anyPoint() : aimAt(*widgets[below(widgets.size())]);
    }

    std::mt19937 random_;
};

void runMonkey(Driver& driver, const Args& args) {
    static Monkey monkey(driver.options().seed);
    driver.launch();
    for (int input = 0; input < args.integer(0); ++input) {
        if (driver.hasEnded()) throw Failure("the game closed itself after " + std::to_string(input) + " inputs");
        monkey.act(driver);
    }
}

const Commands kCommands{{"monkey N", runMonkey}};

}  // namespace
}  // namespace playtest
