/*
 * Sends a drop flying to the top bar and books its amount half a second later. flyCash and
 * flyRenqi both go through fly and differ in the drop type and the credit they hand it.
 */
#include "panels/shop/FlyingCash.h"

#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"

namespace {

constexpr float kFlightSeconds = 0.5f;

void fly(eDropType type, std::string_view timerKey, const DropVO& drop, std::function<void()> credit) {
    UIMain::getInstance()->topBar()->flyDrop(type, &drop, false, true);

    // A key of its own for each flight: a timer that is still waiting would swallow the next.
    static int flights = 0;
    // The number rises before the key is made, so a timerKey of "a" gives "a1" and then "a2".
    stage::scheduler().once(&flights, stage::format("%s%d", timerKey, ++flights), kFlightSeconds, std::move(credit));
}

}  // namespace

void flyCash(std::string_view timerKey, stage::Vec2 from, int amount, bool notIncome) {
    fly(DROP_COIN, timerKey, {from.x, from.y, amount},
        [=] { BVGameModel::getInstance()->payPromisedCash(amount, notIncome); });
}

void flyRenqi(std::string_view timerKey, stage::Vec2 from, int amount) {
    fly(DROP_RENQI, timerKey, {from.x, from.y, amount}, [=] { BVGameModel::getInstance()->payPromisedRenqi(amount); });
}
