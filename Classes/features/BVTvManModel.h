// The TV man's programmes: rewarded advertisements that pay renqi, a few a day and double for the last.
#pragma once

class BVTvManModel {
public:
    static constexpr int kProgramsPerDay = 6;

    static BVTvManModel* getInstance();

    // Also starts the count afresh on a new day.
    bool isTVWatchable();
    int getLeftProgramsToday() const;

    void watchBegin();
    void watchResult(bool earned);
    void watchFinish();

private:
    BVTvManModel() = default;
};
