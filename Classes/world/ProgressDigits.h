// The slanted numbers painted on building sites and locked slots, each written with one sprite for a digit.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace stage {
class Sprite;
}

// The span of a build on the game clock.
struct BuildWindow {
    bool isOver() const;
    // Truncated, and from 0 to 100.
    int percentDone() const;

    std::int64_t start = 0;
    std::int64_t end = 0;
};

// Two digits and a percent sign; the leading one of 100 joins them when it is first needed.
class PercentDigits : public stage::Node {
public:
    void setNum(int percent);
    // Ten tens are 100.
    void setNum(int tens, int ones);
    int shownPercent() const { return shownPercent_; }

protected:
    struct Style {
        std::string (*frameOf)(int digit) = nullptr;
        stage::Vec2 hundreds, tens, ones, percentSign;
    };

    bool initWithStyle(const Style& style);

private:
    stage::Sprite* addDigit(int digit, stage::Vec2 topLeft);

    Style style_;
    int shownPercent_ = 0;
    stage::Sprite* hundreds_ = nullptr;
    stage::Sprite* tens_ = nullptr;
    stage::Sprite* ones_ = nullptr;
};

// On a checkout under construction; it follows the game clock by itself.
class VWCheckoutNum : public PercentDigits {
public:
    static VWCheckoutNum* create();
    bool init();

    void setTimeData(std::int64_t start, std::int64_t end, bool refresh);
    void building();
    void validateTimer();
    void stopTimer();

private:
    BuildWindow window_;
};

// On a build tower or a medical cart's case, whose owner sets the number.
class VWManufacturerNum : public PercentDigits {
public:
    bool init();
};

// The number of a locked slot.
class VWSlotNum : public stage::Node {
public:
    bool init(int number);
};
