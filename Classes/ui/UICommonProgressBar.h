// A countdown on the game clock. It draws nothing: twice a second it hands its panel a ratio and a remaining time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

struct UTClock;

class UICommonProgressBar : public stage::Node {
public:
    // Reports at once.
    void setProgressData(std::int64_t start, std::int64_t end);
    // Null stops the countdown.
    void setProgressData(const UTClock* clock);
    std::int64_t getLeftTime() const;
    // Reports the end: ratio 1 and "00:00".
    void stop();

    std::function<void(float)> onRatio;
    std::function<void(const std::string&)> onText;
    // Without them the text is hours and minutes.
    bool showSeconds = true;

private:
    void validateTimer();
    void report(float ratio, const std::string& text);

    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
};
