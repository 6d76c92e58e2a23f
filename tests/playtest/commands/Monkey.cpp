// Random input, and what must hold whatever the player does. The monkey has a generator of its own, so that it takes
// no numbers from the game's.
#include <algorithm>
#include <random>
#include <set>

#include "engine/widgets/EditBox.h"
#include "server/LocalServer.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIIndicator.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"

namespace playtest {
namespace {

// Plays at random and checks after each input that the game still runs, that no balance is
// negative and that the busy indicator goes away. At intervals and at the end it also demands a
// way out of open panels and dialogs. All choices come from one seeded generator, so their order
// matters: an added, dropped or moved draw changes the rest of the run.
constexpr int kInputsBetweenWaysOut = 250;
constexpr int kTriesForAWayOut = 300;
constexpr double kPatienceSeconds = 60;
constexpr double kAbsences[] = {1, 20, 200, 4000, 90000};

bool isBusy() {
    return !shown<UIIndicator>().empty();
}

bool isCovered(Driver& driver) {
    if (!std::get<std::vector<std::string>>(driver.field("panels")).empty()) return true;
    // The dialog is asked for only while the restaurant is the scene, so UIMain is left alone on
    // the other screens.
    return driver.field("scene") == FieldValue("restaurant") && UIMain::getInstance()->isDialogShowing();
}

void checkHealth(Driver& driver) {
    if (driver.hasEnded()) throw Failure("the game has closed itself");
    for (const std::string balance : {"cash", "renqi", "tickets"}) {
        const FieldValue value = driver.field(balance);
        // A balance has no value before the restaurant is loaded. The pointer is then null and the
        // balance passes.
        const auto* amount = std::get_if<std::int64_t>(&value);
        if (amount && *amount < 0) throw Failure(balance + " is negative");
    }
    if (!driver.waitUntil([] { return !isBusy(); }, kPatienceSeconds)) throw Failure("the busy indicator stays");
}

class Monkey {
public:
    explicit Monkey(long seed) : random_(seed) {}

    void act(Driver& driver) {
        // A number from 0 to 99 is held against rising limits, so the gaps between them are the
        // chances. When the restaurant is covered or not showing, a number below 25 falls through
        // to a button: 25 in 100 become 60.
        const unsigned choice = below(100);
        if (choice < 25 && driver.field("scene") == FieldValue("restaurant") && !isCovered(driver)) {
            tapAnyObject(driver);
        } else if (choice < 60) {
            driver.tap(anyButton());
        } else if (choice < 75) {
            driver.tap(anyPoint());
        } else if (choice < 85) {
            // Drawn in a statement of its own, because C++ does not fix the order in which two
            // arguments are evaluated, and the same seed could then swap the ends of the drag.
            const stage::Vec2 from = anyPoint();
            driver.drag(from, anyPoint());
        } else if (choice < 88) {
            driver.hold(anyPoint(), 1.2);
        } else if (choice < 91) {
            // From 0.5 to 2.0 in steps of a tenth.
            driver.zoom(0.5f + below(16) / 10.0f);
        } else if (choice == 91) {
            driver.away(kAbsences[below(std::size(kAbsences))]);
        } else if (choice == 92) {
            driver.run(driver.session().localServer()->isRunning() ? "server down" : "server up");
        } else if (stage::EditBox* box = stage::EditBox::focused()) {
            // Quotes, a percent sign and a character outside ASCII, to try text that careless
            // handling would break on.
            box->insert("a1@中'\"%");
        } else {
            driver.back();
        }
        driver.wait(below(6) / 10.0);
    }

    // Some panels and dialogs ignore the back key, and want a tap.
    void findWayOut(Driver& driver) {
        for (int tries = 0; isCovered(driver); ++tries) {
            // Bounds the search: 300 tries with half a second after each allow about 150 seconds
            // of game waiting.
            if (tries == kTriesForAWayOut) throw Failure("a panel or a dialog never ends");
            tries % 2 == 0 ? driver.back() : driver.tap(anyButton());
            driver.wait(0.5);
            // A back key may also close the game, and this reports it before the next try.
            checkHealth(driver);
        }
    }

private:
    // The limit must not be 0. The plain remainder is used on the engine's output, which the
    // standard fixes, whereas the results of its distributions may differ between libraries.
    unsigned below(std::size_t limit) { return random_() % limit; }

    // The class is chosen first, or nearly every tap would go to a customer or a chair.
    void tapAnyObject(Driver& driver) {
        const auto objects = std::get<std::vector<std::string>>(driver.field("objects"));
        const std::set<std::string> classes(objects.begin(), objects.end());
        const std::string& chosen = *std::next(classes.begin(), below(classes.size()));
        try {
            // Objects of a class are numbered from 1, so with 3 of them below gives 0 to 2 and the
            // line asks for 1 to 3.
            driver.run("tap-object " + chosen + " " + std::to_string(1 + below(std::ranges::count(objects, chosen))));
        } catch (const Failure&) {
            // Some cannot be brought into view.
            driver.tap(anyPoint());
        }
    }

    stage::Vec2 anyPoint() {
        const stage::Size screen = stage::visibleSize();
        return {below(static_cast<unsigned>(screen.width)), below(static_cast<unsigned>(screen.height))};
    }

    // One of the top panel's where it has any, since a tap beside the panel would only close it.
    stage::Vec2 anyButton() {
        auto widgets = shown<stage::Widget>();
        std::erase_if(widgets, [](const stage::Widget* widget) { return !isInSight(*widget); });
        auto ofPanel = widgets;
        const auto stacks = shown<UIPanelStack>();
        // Climbs from the widget towards the root and keeps it if the top panel is met on the way.
        // Without a stack or an open panel the top is null, all widgets are dropped here, and the
        // choice falls back to the whole screen.
        std::erase_if(ofPanel, [top = stacks.empty() ? nullptr : stacks.back()->top()](const stage::Node* node) {
            while (node && node != top) node = node->parent();
            return !node;
        });
        const auto& choices = ofPanel.empty() ? widgets : ofPanel;
        return choices.empty() ? anyPoint() : aimAt(*choices[below(choices.size())]);
    }

    std::mt19937 random_;
};

void runMonkey(Driver& driver, const Args& args) {
    // Static, so that a second monkey line in the same run goes on with the sequence instead of
    // repeating it.
    static Monkey monkey(driver.options().seed);
    driver.launch();
    driver.session().activity().takeOverExit();
    const int count = args.integer(0);
    for (int input = 1; input <= count; ++input) {
        try {
            monkey.act(driver);
            checkHealth(driver);
            // The last input is included, so even a short run ends with a way out.
            if (input % kInputsBetweenWaysOut == 0 || input == count) monkey.findWayOut(driver);
        } catch (const Failure& failure) {
            if (!driver.hasEnded()) driver.run("state");
            throw Failure("after " + std::to_string(input) + " inputs: " + failure.what());
        }
    }
}

const Commands kCommands{{"monkey N", runMonkey}};

}  // namespace
}  // namespace playtest
