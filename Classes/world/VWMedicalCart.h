// A medical cart's place on the map: empty, a building site, or the cart that treats its queue of patients one by one.
#pragma once

#include "core/Events.h"
#include "world/VWObject.h"

struct BVCustomerVO;
struct BVMedicalCartVO;
class VWCustomer;
class VWManufacturerNum;

class VWMedicalCart : public VWObject {
public:
    bool init(BVMedicalCartVO* record);

    // False while the drone is at work.
    bool hitTest(const stage::Vec2& point) override;
    stage::Rect getHitArea() override;
    // Opens the panel that fits the cart's state.
    void handleClick();

    // Starts a treatment when the head of the queue stands ready.
    void checkIfNeedWork();
    // The queue snakes in rows of four. One who is not in it gets tile (0, 0) and no direction.
    stage::Vec2 getLinePosInMap(const BVCustomerVO* customer) const;
    eDirection getFaceDircetionInQueue(const BVCustomerVO* customer) const;
    void cleanQueues();

    BVMedicalCartVO* cartVO = nullptr;

private:
    // ---- Treatments (VWMedicalCart.cpp) ----
    void initEventListeners();
    int placeInQueue(const BVCustomerVO* customer) const;  // -1 when not in it
    int treatmentSeconds() const;
    void scheduleTreatmentEnd();
    void announcePatient(std::int64_t since) const;
    void onCustomerSecured();
    void collectFee(VWCustomer& patient) const;
    void moveQueueUp();
    void showHeadChat();

    // ---- Its look, its build and its upgrades (VWMedicalCartLook.cpp) ----
    void showState();
    void clearPlace();
    void initSlot();
    void initBuilding();
    void showBuildingProgress();
    void initBody();
    void initWithIdleState();
    void initWithWorkState();
    void initUpgrading();
    void addIdleBody();
    void addPatientFigure();
    stage::Sprite* addCase(stage::Animation* loop = nullptr);
    stage::Vec2 partsOffset() const;
    void onMachineStartBuild(int cartId);
    void onMachineFinishBuilding(int cartId);
    void flyCaseIn();
    void flyCaseAway();

    stage::Sprite* statusArea_ = nullptr;
    VWManufacturerNum* digits_ = nullptr;
    bool busy_ = false;
    stage::Weak<VWCustomer> patient_;
    std::int64_t receivedTime_ = 0;
    Listeners listeners_;
};
