// One customer in the restaurant: the world's half of a `BVCustomerVO`. It decides nothing about the economy. It
// reports each step of its visit as an event, and the mediator turns the model's answers into calls of this class.
#pragma once

#include "core/Events.h"
#include "world/VWPeople.h"

struct BVCustomerVO;
struct BVStayPosVO;
class VWCustomerExplosion;
class VWMedicalCart;

enum eCustomerState : int {
    CUSTOMER_NEW = 1,
    CUSTOMER_TO_LINE = 2,
    CUSTOMER_TO_QUEUE = 3,
    CUSTOMER_ORDERING = 5,
    CUSTOMER_TO_SEAT = 6,
    CUSTOMER_TO_SIGHT = 7,
    CUSTOMER_STAYING = 8,
    CUSTOMER_LEAVING = 9,  // final: no request and no timer brings it back
    CUSTOMER_SEEKING_SEAT = 10,
    CUSTOMER_DINING = 11,
    CUSTOMER_TO_NEXT_LINE = 12,
    CUSTOMER_TO_NEXT_QUEUE = 13,
    CUSTOMER_SICK = 14,
    CUSTOMER_TO_HOSPITAL = 15,
    CUSTOMER_TO_CART_LINE = 16,
    CUSTOMER_IN_CART_LINE = 17,
};

class VWCustomer : public VWPeople {
public:
    bool init(BVCustomerVO* record);

    eCustomerState getState() const { return state_; }
    std::string getPeopleName() override;
    float moveDuration() override;

    // ---- The visit (VWCustomer.cpp) ----
    void spawnFromTeleportbooth();
    // For one who was here before the level was built.
    void spawnInScene();
    void gogogo();
    void gotoLine();
    void gotoQueue(int index);
    void queueForward();
    void payAndTake();
    void onFindingPosition();
    void eatDinner(bool upgraded);
    void gotoNextSight();
    void gotoTeleportBooth();
    // True when it has told the model that it is hungry.
    bool aiCheckIsHungry();
    // Frees its seat and gives the effect that takes its place; the caller adds that and removes the customer.
    VWCustomerExplosion* getExplosion();

    // A queue snakes along y in columns of nine.
    static stage::Vec2 calcTilePosInQueue(int lineX, int index);
    static eDirection calcDirectionInQueue(int index);

    // ---- Its look (VWCustomerLook.cpp) ----
    void setDirAct(eDirection facing, ePeopleAct act, float frameDelay) override;
    void setVipShaderEnabled(bool on);
    void showAngryEmoji(bool on);
    void onStomachFull();
    // The bubble with its order; the second form uncovers the foods being prepared over that many seconds.
    void showHeadFood(bool persistent);
    void showHeadFood(bool persistent, int seconds);

    // ---- Sickness (VWCustomerSickness.cpp) ----
    void setSick();
    void setSecured();
    // Also moves a patient who is in the cart's line up to its place.
    void goToHospital(VWMedicalCart* cart);
    void showSickIcon();
    void hideSickIcon();
    void delSickIcon() { hideSickIcon(); }
    // The sickness bubble, in the parent's coordinates.
    stage::Rect getSickArea() const;

    BVCustomerVO* customerVO = nullptr;
    bool exploding = false;

protected:
    void onArrive() override;
    void moveOneStep() override;

private:
    enum ChildTag { kTrayTag = 2, kMealTag = 3, kFliesTag = 4, kSickBubbleTag = 5 };

    static constexpr float kFadeSeconds = 0.8f;

    // Every change of state goes through here, and ends the timers of the state before. One who is leaving or
    // exploding refuses.
    bool enterState(eCustomerState state);
    bool isPatient() const { return state_ >= CUSTOMER_TO_HOSPITAL; }
    void finishSpawnFromTele();
    void walkToQueuePlace(int index);
    void arriveInQueue();
    void startOrdering();
    void lookForSeat();
    void sitDown();
    void freeSeat();
    void endMeal();
    void endShopping();
    void sittingStep();
    const BVStayPosVO* pickSight();
    bool walkToSomeSight();
    void faceSight();
    void stay4AWhile();
    void startLeave();

    stage::Vec2 aboveHead() const;
    void fillTray();
    void clearTray();
    void sendHeadFood(bool persistent, int seconds, const std::vector<int>& preparing);

    VWMedicalCart* findCart() const;
    void arriveAtHospitalGate();
    void arriveInCartLine();

    eCustomerState state_ = CUSTOMER_NEW;
    // Places are kept by value: the map's lists are replaced with the level.
    eDirection sightDirection_ = DIR_NONE;
    bool sightIsRestroom_ = false;
    eDirection seatDirection_ = DIR_NONE;
    int diningPosIndex_ = -1;
    int shownSickType_ = 0;
    int cartKind_ = 0;  // not its id, which changes with an upgrade
    bool vipShaderOn_ = false;
    stage::Sprite* stomachClock_ = nullptr;
    stage::Sprite* angryMark_ = nullptr;
    stage::Sprite* vipLight_ = nullptr;
    Listeners listeners_;
};
