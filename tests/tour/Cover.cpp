// From the start of the program into a restaurant that has one of everything, with the largest numbers.
#include "panels/shop/UIPrivicyPolicesPanel.h"
#include "panels/shop/UISelectLanguage.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

constexpr const char* kRestaurant = R"(
given tutorial done
given restaurant 4 3 6
given machine 0 1 14004
given machine 0 2 6005
given machine 0 3 13003
given machine 1 2 12001
given machine -1 0 300004
given customer 22004
given patient 1001 3
given cart 3004
given cash 99999999
given renqi 99999
given tickets 9999
enter
wait 5)";

}  // namespace

void visitCover(Tour& tour) {
    tour.game.wait(0.1);
    tour.look("loading");
    // The tap has to wait until the text is on the screen, since loading takes an unknown number
    // of frames.
    tour.game.run("await 15 texts 在线提示\nwait 3\ntap-frame option\nwait 0.5");
    tour.look("cover");
    tour.rotate(tour.texts("在线提示|离线提示"));
    tour.rotate(tour.texts("点击继续|自动登陆中"));

    tour.open("languages", make_auto<UISelectLanguage>());
    // The callback is empty, so no answer is passed on to the game.
    tour.open("consent", make_auto<UIPrivicyPolicesPanel>([](bool) {}));
    tour.reach("consent-privacy", "tap-text 隐私条款");
    tour.open("consent-edition", make_auto<UINewPrivicyPolicesPanel>([](bool) {}));
    tour.closePanels();
    // Comes last because it leaves the cover for the restaurant.
    tour.game.run(kRestaurant);
}

}  // namespace tour
