// The TV man, who runs his circuit in straight lines, and waits at its start with a mark while there is a programme
// to watch.
#pragma once

#include <vector>

#include "world/ExclamationMark.h"
#include "world/VWPeople.h"

class VWTVManNpc : public VWPeople {
public:
    // Fails without a point.
    bool init(const std::vector<stage::Vec2>& points);

    void beginRun();
    void endRun();
    void highLight();
    bool isHighLighted() const { return mark_.isShown(); }
    void clickResponse() override;
    float moveDuration() override;

protected:
    void onArrive() override;

private:
    void tvManMoveStep();

    std::vector<stage::Vec2> circuitPoints_;
    std::size_t circuitIndex_ = 0;
    ExclamationMark mark_;
};
