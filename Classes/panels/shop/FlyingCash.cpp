#include "panels/shop/FlyingCash.h"

#include <map>

#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"

namespace {

constexpr float kFlightSeconds = 0.5f;

struct Payment {
    int amount;
    bool notIncome;
};

std::map<int, Payment> inFlight;
int flights = 0;

void land(int flight) {
    const auto payment = inFlight.extract(flight);
    if (!payment) return;
    BVGameModel& model = *BVGameModel::getInstance();
    model.setCash(model.cash + payment.mapped().amount, payment.mapped().notIncome);
}

}  // namespace

void flyCash(std::string_view timerKey, stage::Vec2 from, int amount, bool notIncome) {
    const DropVO drop{from.x, from.y, amount};
    UIMain::getInstance()->topBar()->flyDrop(DROP_COIN, &drop, false, true);

    const int flight = ++flights;
    inFlight[flight] = {amount, notIncome};
    // A key of its own for each flight: a timer that is still waiting would swallow the next.
    stage::scheduler().once(&inFlight, stage::format("%s%d", timerKey, flight), kFlightSeconds,
                            [flight] { land(flight); });
}

void landFlyingCash() {
    while (!inFlight.empty()) land(inFlight.begin()->first);
}
