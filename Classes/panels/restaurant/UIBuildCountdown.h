// The foot of a panel for something under construction: a bar with the time left, and one button, which is the paid
// finish while time remains and the plain finish afterwards. It is laid out in its panel's coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Layout.h"

class BVProgressBar;
class UICommonProgressBar;

// The defaults suit a panel of 384 x 555.
struct BuildCountdownLayout {
    stage::Rect bar{-108, -379, 269, 46};
    std::string_view caption = "建造耗时";
    // Without them the time is hours and minutes.
    bool showSeconds = true;
    stage::Vec2 buttonCentre{1, -481};
    stage::Size buttonSize{328, 85};
    BVButton::eBVBtnType paidType = BTN_YELLOW_OIL;
    std::string_view paidCaption = "立即完成按钮";
    BVButton::eBVBtnType finishType = BTN_YELLOW;
};

class UIBuildCountdown : public stage::Node {
public:
    bool init(stage::Node* parent, const BuildCountdownLayout& layout, std::function<void()> onPaidFinish,
              std::function<void()> onFinish);

    // On the game clock. Shows the state at once.
    void start(std::int64_t startTime, int duration);
    // For a build whose paid finish has just been asked for: shows its new state and, if that ended it, the payment.
    void restartAfterPaidFinish(std::int64_t startTime, int duration);

    BVButton* finishButton() const { return finishButton_; }

    // Called whenever the countdown finds the time over.
    std::function<void()> onTimeUp;

private:
    void showRatio(float ratio);

    UICommonProgressBar* countdown_ = nullptr;
    BVProgressBar* bar_ = nullptr;
    BVButton* paidButton_ = nullptr;
    BVButton* finishButton_ = nullptr;
};
