// A daily-reward cycle as the claim panel shows it: each day's reward, which days are claimed, and which is today.
#pragma once

#include <vector>

struct BVDailyRewardVO {
    // Copies `length` days from both arrays.
    static BVDailyRewardVO create(int length, const int* amounts, const bool* statuses, int todayIndex) {
        return {std::vector(amounts, amounts + length), std::vector(statuses, statuses + length), todayIndex};
    }

    int getLen() const { return static_cast<int>(amounts.size()); }
    int getAmount(int day) const { return amounts.at(day); }
    bool getStatus(int day) const { return statuses.at(day); }
    int getTodayIndex() const { return todayIndex; }

    std::vector<int> amounts;
    std::vector<bool> statuses;
    int todayIndex = 0;
};
