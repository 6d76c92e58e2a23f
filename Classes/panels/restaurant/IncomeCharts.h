// The two charts of the income statistics. Each is drawn once, from what the model holds when it is made.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/scene/Node.h"

class PlotView;

// The income of the last minutes as bars, with the average of those that are over.
class UIOnlinePlotView : public stage::Node {
public:
    bool init(stage::Size size);

private:
    void addAverage(const std::deque<std::int64_t>& history);

    PlotView* chart_ = nullptr;
};

// How offline earnings would grow from now on, and where they stop.
class UIOfflinePlotView : public stage::Node {
public:
    bool init(stage::Size size);
};
