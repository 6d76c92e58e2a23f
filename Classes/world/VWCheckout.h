// A line's counter with its cashier. It shows the line's construction, and runs the clock of the order that the
// customer at the head of the queue is waiting for.
#pragma once

#include <vector>

#include "world/VWObject.h"

struct BVCustomerVO;
struct BVLineVO;
class VWCheckoutNum;

class VWCheckout : public VWObject {
public:
    static VWCheckout* create(BVLineVO* line);
    bool init(BVLineVO* line) { return initFromLine(line); }
    bool initFromLine(BVLineVO* line);

    stage::Rect getHitArea() override;
    void bow();

    void validateIsBuilding();
    void startBuilding();
    void finishBuilding();

    void startOrder(BVCustomerVO* customer);
    // Shows a speed-up without waiting for the next tick.
    void validateOrderClock() { onOrderProgress(); }

    BVLineVO* lineVO = nullptr;

private:
    void setDigitsWindow(bool refresh);
    void postFinishBuilding();

    std::vector<int> foodsServedTo(const BVCustomerVO& customer) const;
    void onOrderProgress();
    void layPlate();
    void fadeFoodsIn(float progress);
    void finishOrder();
    void clearPlate();

    stage::Sprite* cashier_ = nullptr;
    stage::Sprite* counter_ = nullptr;
    VWCheckoutNum* digits_ = nullptr;

    // These exist only while an order runs.
    BVCustomerVO* customer_ = nullptr;
    stage::Sprite* headTimer_ = nullptr;
    stage::Sprite* plate_ = nullptr;
    stage::Node* foodTray_ = nullptr;
};
