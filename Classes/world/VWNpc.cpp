/*
 * Lets two seated people change places: both seats are hidden, a walker sets out from each, and on
 * arrival the walker shows the seat it reached and removes itself.
 */
#include "world/VWNpc.h"

#include "core/Lifetime.h"
#include "world/BVTrackFinder.h"

void VWNpc::swapSeats(VWObject* first, VWObject* second) {
    for (const auto& [from, to] : {std::pair(first, second), std::pair(second, first)}) {
        auto* walker = make_auto<VWNpc>(kBodyName, from->direction, from->tilePos);
        from->setVisible(false);
        from->parent()->addChild(walker);
        walker->standUpAndMoveTo(from, to);
    }
}

void VWNpc::standUpAndMoveTo(VWObject* /*fromSeat*/, VWObject* toSeat) {
    targetSeat_ = toSeat;
    // A seat that stayed hidden would stop all further swaps.
    if (!moveTo(toSeat->tilePos)) onArrive();
}

BVTrackFinder* VWNpc::getTrackFinder() {
    return BVTrackFinder::getInstance2();
}

void VWNpc::onArrive() {
    // Put off for a moment because endMove removes this walker, while the movement code that
    // reports the arrival is still running on it.
    scheduleOnce("end", 0.001f, [this] { endMove(); });
}

void VWNpc::endMove() {
    if (targetSeat_) targetSeat_->setVisible(true);
    removeFromParent();
}
