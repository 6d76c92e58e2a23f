// The drops on the overlay, and their collection by touch and by the regular sweep.
#include "core/BVTimer.h"
#include "core/Lifetime.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTurboMode.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"

using namespace stage;

namespace {

// Seconds between two runs of pickupAll().
constexpr float kSecondsBetweenSweeps = 20;

bool isTurboUnlocked() {
    return BVNewbeGuide::getInstance()->isGuided("turbo");
}

// The counter changes when the tickets have nearly reached it.
void creditTicketsAfterFlight(int count, const std::string& timerName) {
    constexpr float kFlightSeconds = 0.8f;
    BVTimer::after(kFlightSeconds, timerName, [count] { BVGameModel::getInstance()->collectMpgTickets(count); });
}

}  // namespace

void UISyncScene::initDropRenqi() {
    dropContainer_ = make<Node>();
    addChild(dropContainer_, kDropZ);
    // One handler serves both the first touch and the dragging finger, so a swipe gathers the
    // drops along its way. The point is converted to the overlay's own coordinates, in which the
    // drops are placed.
    const auto collect = [this](Touch& touch) { return touchDrop(toLocal(touch.position)); };
    listenToTouch(dropContainer_, {.began = collect, .moved = collect, .swallows = true});
    scheduleEvery("onAutoPickupAll", kSecondsBetweenSweeps, [this] { onAutoPickupAll(); });
}

void UISyncScene::drop(eDropType kind, int amount, float x, float y, float delay, bool accountantTip) {
    dropContainer_->addChild(make_auto<UIDrop>(kind, amount, x, y, delay, accountantTip));
}

std::vector<UIDrop*> UISyncScene::drops() const {
    std::vector<UIDrop*> all;
    // The cast holds as long as drop() alone fills the container. A node of another class must not
    // be added to it.
    for (Node* child : dropContainer_->children()) all.push_back(static_cast<UIDrop*>(child));
    // Callers get a list of their own, so collect() can take drops out of the container while they
    // loop.
    return all;
}

bool UISyncScene::touchDrop(Vec2 point) {
    std::vector<UIDrop*> touched = drops();
    std::erase_if(touched, [point](const UIDrop* drop) { return !drop->hitTest(point); });
    for (UIDrop* drop : touched) pickupOne(drop);
    return !touched.empty();
}

void UISyncScene::collect(UIDrop& drop, bool chargesTurbo) {
    // Listeners work in screen coordinates, so the place is converted while the drop still hangs
    // in the overlay. The record lives on the stack: a listener that needs it later must copy it.
    const Vec2 onScreen = toWorld(drop.position());
    DropVO record{onScreen.x, onScreen.y, drop.amount, drop.accountantTip};
    switch (drop.kind) {
        case DROP_COIN:
            // An accountant's tip goes straight to the top bar and sends no coin events.
            if (drop.accountantTip) {
                UIMain::getInstance()->topBar()->addCashToAccountant(drop.amount);
            } else {
                emit(N_UI_COIN_FLY, &record);
                emit(N_UI_COIN_FLY_COMPLETE, &record);
            }
            if (chargesTurbo) emit(N_UI_HAPPINESS_FLY, &record);
            break;
        case DROP_RENQI:
            emit(N_UI_RENQI_FLY, &record);
            emit(N_UI_RENQI_FLY_COMPLETE, &record);
            break;
        case DROP_TICKET: emit(N_UI_MPG_TICKET_FLY, &record); break;
    }
    drop.removeFromParent();
    if (chargesTurbo) BVTurboMode::getInstance()->pickOne();
}

void UISyncScene::pickupOne(UIDrop* drop) {
    constexpr int kTimerNames = 100000000;
    collect(*drop, isTurboUnlocked());
    if (drop->kind == DROP_TICKET) {
        // Each touched ticket starts a timer with its own amount; the random number makes it
        // unlikely that two of them share a name.
        creditTicketsAfterFlight(drop->amount, format("mpgticket_change_%d", randomInt(0, kTimerNames)));
    }
}

void UISyncScene::pickupAll() {
    const bool turboUnlocked = isTurboUnlocked();
    int tickets = 0;
    int index = 0;
    // The index counts drops of all kinds, not coins alone. With coin, ticket, coin, coin the
    // indexes are 0 to 3: the coins at 0 and 2 charge the turbo, the one at 3 does not.
    for (UIDrop* drop : drops()) {
        // Leaving the coins to the sweep earns half the charge.
        const bool everySecond = index++ % 2 == 0;
        collect(*drop, turboUnlocked && everySecond && drop->kind == DROP_COIN);
        if (drop->kind != DROP_TICKET) continue;
        log("mpgTicket => dropTicket: %d", drop->amount);
        tickets += drop->amount;
    }
    log("mpgTicket => %d", tickets);
    // The sweep credits its tickets as one sum: drops of 2 and 3 arrive together as 5.
    creditTicketsAfterFlight(tickets, "mpgticket_change_all");
}
