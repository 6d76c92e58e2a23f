// Lengths of time as the game's clocks show them. The first number has no upper limit.
#pragma once

#include <string>

#include "engine/base/Format.h"

inline std::string minutesText(int seconds) {
    return stage::format("%02d:%02d", seconds / 60, seconds % 60);
}

inline std::string hoursText(int seconds) {
    return stage::format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
