// The build tower: it drops from the sky onto a machine's place, counts the build in percent and flies off again.
#pragma once

#include "world/ProgressDigits.h"

class VWManufacturer : public stage::Node {
public:
    ~VWManufacturer() override;
    bool init(int lineX, int slotY);

    void setTimeData(std::int64_t start, std::int64_t end, bool refresh);
    // Lands, and then starts building.
    void spawn();
    void building();
    // Packs up, and then flies to the sky.
    void finish();
    // Ends with the tower's removal.
    void flyToSky();

private:
    void validateTimer();
    void stopTimer();
    void removeAdBubble() const;

    stage::Node* container_ = nullptr;
    stage::Sprite* body_ = nullptr;
    VWManufacturerNum* digits_ = nullptr;
    BuildWindow window_;
    int lineX_ = 0;
    int slotY_ = 0;
};
