// A countdown on the game clock. It draws nothing: twice a second it hands its panel a ratio and a remaining time.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

struct UTClock;

class UICommonProgressBar : public stage::Node {
public:
    // Reports at once.
    void setProgressData(int start, int end);
    // Null stops the countdown.
    void setProgressData(const UTClock* clock);
    int getLeftTime() const;
    // Reports the end: ratio 1 and "00:00".
    void stop();

    std::function<void(float)> onRatio;
    std::function<void(const std::string&)> onText;
    // Without them the text is hours and minutes.
    bool showSeconds = true;

private:
    void validateTimer();
    void report(float ratio, const std::string& text);

    int startTime_ = 0;
    int endTime_ = 0;
};
