// A healthy customer: what it wants and earns, and below that either its next level or its digestion, which the
// player can help along or end by selling it.
#pragma once

#include <vector>

#include "ui/UIPanelBase.h"

class BVProgressBar;
class UIStomach;
enum class CustomerMood;
struct BVCustomerVO;

class UICustomerInfoPanel : public UIPanelBase {
public:
    bool init();
    // Once, before the panel is shown.
    void setCustomerVO(BVCustomerVO* customer);

private:
    void addTopCard();
    void addDigestionSection();
    void listen();
    void growForVip();
    void addSauceEffects();

    void validateCustomer();
    void showWantedFoods();
    void showNextLevel();
    void setState(CustomerMood mood);

    float digestionSeconds() const;
    std::int64_t secondsLeftToDigest() const;
    void validateStomachCD();
    void finishDigestion();
    void onStomachClick();
    void onStomachSpeedUpOnce();
    UIStomach* stomach() const;
    void stopUsingStomach();

    void onResellClick();
    bool refuseResell() const;
    void onClickMadIcon(int foodId);

    void onCustomerHungryIdle();
    void onCustomerPurchasing();
    void onCustomerExpChanged();
    void onCustomerFull();
    void onCustomerExplode();

    BVCustomerVO* customer_ = nullptr;
    std::vector<int> unavailableFoods_;
    bool exploded_ = false;

    stage::Node* topCard_ = nullptr;
    stage::Sprite* body_ = nullptr;
    stage::Label* stateLabel_ = nullptr;
    stage::Label* mutationLabel_ = nullptr;
    stage::Label* earningsLabel_ = nullptr;
    stage::Node* wantedFoods_ = nullptr;
    stage::Node* nextLevelSection_ = nullptr;
    stage::Node* digestionSection_ = nullptr;
    BVProgressBar* digestionBar_ = nullptr;
    BVButton* resellButton_ = nullptr;
    BVButton* helpButton_ = nullptr;
};
