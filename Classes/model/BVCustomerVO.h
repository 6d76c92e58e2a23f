// One customer who lives in the restaurant: its saved row and the state of its current visit. The model owns the
// record and keeps it after the customer has left, so a pointer to it never dangles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BVDetailedVOs.h"

// The VIP types whose presence changes a rule of the game.
namespace vip {
inline constexpr int kNone = 0;
inline constexpr int kChargesTurbo = 1;
inline constexpr int kDoubleHarvest = 2;
inline constexpr int kCheaperRecruits = 3;
inline constexpr int kHigherBills = 4;
inline constexpr int kCheaperDecorations = 5;
inline constexpr int kCheaperMachines = 6;
inline constexpr int kBetterSellPrice = 7;
inline constexpr int kFasterBuilding = 8;
inline constexpr int kCheaperSlots = 14;
inline constexpr int kLeavesRenqi = 15;
inline constexpr int kMoreExperience = 17;

inline constexpr std::array kAllTypes{1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 17};
}  // namespace vip

enum class CustomerMood { Fed, Shopping, Angry, SeekingSeat, Sick, GoingToHospital };

struct BVCustomerVO {
    // Values of sickType; from kFirstSickness up it is a sickness number of the game data plus one.
    static constexpr int kNeverSick = 0;
    static constexpr int kCured = 1;
    static constexpr int kFirstSickness = 2;

    int getOrderEarn() const;
    // Ends a visit.
    void resetCustomerFlow();

    int id = 0;
    int detailedId = 0;
    int exp = 0;
    std::string name;
    int tip = 0;
    int harvest = 0;  // the cash it leaves when it explodes
    int vipType = vip::kNone;
    std::int64_t lastHungryTime = 0;  // when it last sat down to eat
    int sickType = kNeverSick;
    int sickLevel = 0;  // the total experience at which the planned sickness strikes
    const BVDetailedCustomerVO* detailed = nullptr;

    bool spawned = false;
    bool exploding = false;  // full grown at the top level: explodes after its next meal
    CustomerMood mood = CustomerMood::Angry;
    std::int64_t lastHungryCall = 0;
    std::int64_t treatStart = 0;

    std::vector<int> route;  // the lines of this visit; the last entry is the current one
    int expGain = 0;
    int visitEarn = 0;
    int visitRenqi = 0;
    std::vector<std::string> foodNames;
    std::vector<int> missingFoods;
    std::vector<int> extraFoodIds;  // handed to the food bubble
    std::vector<int> orderFoods;
    int orderDuration = 0;
    int orderCount = 0;
    int queuePlace = -1;
    bool continuing = false;  // has paid at one line and goes on to another
    bool digestHelped = false;

    std::vector<std::string> sauceEffects;
    float digestFactor = 1;
    float moveFactor = 1;
};
