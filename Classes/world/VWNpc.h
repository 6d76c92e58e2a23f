// A member of the seated staff on the way to a colleague's seat. The seats are decorations that show their occupant,
// so each is hidden while it is empty.
#pragma once

#include "world/VWPeople.h"

class VWNpc : public VWPeople {
public:
    static constexpr const char* kBodyName = "npc1/npc1.0";

    // Hides both seats and lets two walkers, added beside them, change places.
    static void swapSeats(VWObject* first, VWObject* second);

    void standUpAndMoveTo(VWObject* fromSeat, VWObject* toSeat);
    BVTrackFinder* getTrackFinder() override;

protected:
    void onArrive() override;

private:
    void endMove();

    stage::Weak<VWObject> targetSeat_;
};
