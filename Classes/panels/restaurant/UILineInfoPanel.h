// A finished line at work: the order that it is preparing, the buttons that hurry it, and the way to its menu and its
// sauces.
#pragma once

#include <array>

#include "ui/UIPanelBase.h"

struct BVLineVO;
class BVProgressBar;
class UICheckoutGlass;
class UICommonProgressBar;

class UILineInfoPanel : public UIPanelBase {
public:
    bool init();
    // Once.
    void setLineVO(BVLineVO* line);
    void onRemoveFromStack() override;

private:
    void addOrderRow();
    void addCounter();
    void addButtons(float y);
    void listen();

    void onValidateOrderingFood();
    void restartCountdown();
    void refreshEfficientTf();
    void refreshAdFlashing();
    void showGlassesShaking();

    void onOrderStart(const BVLineVO* line);
    void onOrdered();
    void onSpeedUpClick();
    void onSpeedUpOnce();
    void onAdSpeedUpButton();
    void onPlayAdCancel();
    void onLineSpeedUpStart(int lineX);
    void onLineSpeedUpFinished(int lineX);
    void onLineInfoButton();

    BVLineVO* line_ = nullptr;
    bool ordering_ = false;

    stage::Label* status_ = nullptr;
    // Everything that shows only while a customer is being served.
    stage::Node* order_ = nullptr;
    std::array<stage::Sprite*, 5> foods_{};
    stage::Label* earn_ = nullptr;
    stage::Label* efficiency_ = nullptr;
    UICommonProgressBar* countdown_ = nullptr;

    stage::Sprite* cashier_ = nullptr;
    UICheckoutGlass* glass_ = nullptr;
    BVButton* speedUpButton_ = nullptr;
    BVButton* lineInfoButton_ = nullptr;
    // Null on a channel without advertisements.
    BVButton* adButton_ = nullptr;
    bool hasSauceRow_ = false;
};
