#include "panels/shop/FlyingCash.h"

#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"

void flyCash(std::string_view timerKey, stage::Vec2 from, int amount, bool notIncome) {
    constexpr float kFlightSeconds = 0.5f;
    const DropVO drop{from.x, from.y, amount};
    UIMain::getInstance()->topBar()->flyDrop(DROP_COIN, &drop, false, true);

    // A key of its own for each flight: a timer that is still waiting would swallow the next.
    static int flights = 0;
    stage::scheduler().once(&flights, stage::format("%s%d", timerKey, ++flights), kFlightSeconds,
                            [=] { BVGameModel::getInstance()->payPromisedCash(amount, notIncome); });
}
