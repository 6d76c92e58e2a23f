/*
 * Empties the map's places and draws dining seats at random. A seat counts as taken from the
 * moment it is drawn until its record is erased, and after 20 draws without a free one the search
 * gives up.
 */
#include "model/BVMapMetaVO.h"

#include "model/ModelSupport.h"

void BVMapMetaVO::clear() {
    stays.clear();
    lines.clear();
    dinings.clear();
    vehicles.clear();
    tvManPath.clear();
    rolePoints.clear();
    diningIndex_ = 0;
}

const BVStayPosVO* BVMapMetaVO::getNextDiningPos() {
    const int index = generateDiningPosIndex();
    return index < 0 ? nullptr : &dinings[index];
}

int BVMapMetaVO::generateDiningPosIndex() {
    constexpr int kDraws = 20;
    if (dinings.empty()) return -1;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int index = pickIndex(dinings);
        // The insertion fails for a seat already taken, so testing and taking are one step.
        if (takenSeats_.insert(index).second) return diningIndex_ = index;
    }
    return -1;
}
