// Small helpers that the model's source files share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

#include "engine/base/Random.h"
#include "features/BVTimeModel.h"

inline constexpr int kSecondsPerDay = 86400;

// A build start so far in the past that the build is done, and waits to be confirmed.
inline constexpr int kFinishedEarly = 1;

inline std::int64_t gameTime() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

inline std::tm localCalendar(std::time_t timeStamp) {
    std::tm fields{};
    localtime_r(&timeStamp, &fields);
    return fields;
}

// Sums of money stop at the ends of their range instead of wrapping round.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void addSaturating(int& sum, std::int64_t amount) {
    sum = saturated(sum + amount);
}

// The list must not be empty.
int pickIndex(const auto& list) {
    return stage::randomInt(0, static_cast<int>(list.size()) - 1);
}

const auto& pickOne(const auto& list) {
    return list[pickIndex(list)];
}

// The value that a map holds under the key, or null.
auto* findIn(auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The same for a map of pointers.
auto findPointerIn(const auto& map, const auto& key) {
    const auto* found = findIn(map, key);
    return found ? *found : nullptr;
}
