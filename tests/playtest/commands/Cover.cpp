// The way through the cover.
#include <fstream>
#include <iomanip>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Director.h"
#include "net/BVNetworkService.h"
#include "tests/playtest/Driver.h"

namespace playtest {
namespace {

// Takes a launched game from the cover to the restaurant: it waits for the login, taps low in the
// middle of the screen and waits until the scene field says restaurant. The given lines set what
// the cover meets, an announcement on the local server or another system language.
constexpr double kPatienceSeconds = 60;
// Clear of the announcement and of the menu.
constexpr float kTapHeight = 60;

bool isShowing(Driver& driver, const std::string& scene) {
    return driver.field("scene") == FieldValue(scene);
}

void enter(Driver& driver, const Args&) {
    driver.launch();
    const auto loggedIn = [] { return !BVNetworkService::getInstance()->identifyByDeviceId; };
    if (!driver.waitUntil(loggedIn, kPatienceSeconds)) throw Failure("the cover has not logged in");
    driver.tap({stage::visibleSize().width / 2, kTapHeight});
    if (!driver.waitUntil([&] { return isShowing(driver, "restaurant"); }, kPatienceSeconds)) {
        throw Failure("the restaurant has not opened");
    }
}

void announce(Driver& driver, const Args& args) {
    // The content file is replaced as a whole, so gift codes and rewards given before are gone
    // afterwards. std::quoted adds the quotes and escapes those inside: say "hi" is written as
    // "say \"hi\"".
    std::ofstream(driver.options().profile / "server" / "content.json")
        << R"({"giftCodes": {}, "rewards": [], "announcements": {"En": )" << std::quoted(args.rest(0)) << "}}";
}

const Commands kCommands{
    {"given announcement TEXT...", announce},
    {"enter", enter},
    {"given system-language LOCALE", [](Driver&, const Args& args) { stage::overrideSystemLanguage(args.text(0)); }},
};

}  // namespace
}  // namespace playtest
