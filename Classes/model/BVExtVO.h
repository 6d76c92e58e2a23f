// A numbered record of integers under text keys, stored as one row of the table "ext". Flags, counters, dates and small
// maps live in these: fetch one with BVGameModel::getExtData, change it, and store it with modifyExtData.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ext {

// The numbers are in players' saves: never change or reuse one.
enum Id : int {
    kTutorial = 1,
    kStats = 2,
    kDecorationVariants = 3,
    kMission = 4,
    kTVMan = 5,
    kDecorationsOwned = 6,
    kTurbo = 7,
    kStaffOwned = 8,
    kAdBoost = 9,
    kCustomersUnlocked = 10,
    kMachineSpending = 11,
    kWareHouse = 12,
    kLineSaucePlaces = 13,
    kLineSauces = 14,
    kSauceSpeedUp = 15,
    kDeviceBinding = 16,
    kFloor = 17,
    kGameClock = 18,
    kMiniTasks = 19,
    kMiniTaskProgress = 20,
    kMiniTaskRefresh = 21,
    kReview = 22,
    kLineBoost = 23,
    kAdPlays = 24,
    kAdChances = 25,
    kPopulation = 26,
    kLittleHints = 27,
    kTVManPlays = 28,
    kSaveVersion = 29,
    kGameLengthAndTrials = 30,
    kHospital = 31,
    kRealName = 32,
    kPlayLimits = 33,
    kCustomerStats = 34,
    kSpeedUpPacks = 35,
    kTickets = 36,
    kWelcomePack = 37,
    kBrainwashSlots = 38,
};

}  // namespace ext

class BVExtVO {
public:
    static std::unique_ptr<BVExtVO> create(int id, const std::string& text);
    bool init(int recordId, const std::string& text);

    // 64 bits, as many values are times.
    std::int64_t getValFor(const std::string& key, std::int64_t fallback = 0) const;
    // Keys hold neither ":" nor ";".
    void setValFor(const std::string& key, std::int64_t value) { values_[key] = value; }
    void clear() { values_.clear(); }
    const std::map<std::string, std::int64_t>& values() const { return values_; }

    // The stored form: "key:value;" for every pair.
    std::string getData() const;

    int id = 0;

private:
    std::map<std::string, std::int64_t> values_;
};
