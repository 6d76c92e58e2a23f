// The game's balance and small talk, read once from the property lists in res/ and never changed afterwards.
// Every lookup answers null for a key that the data does not have.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/BVDetailedVOs.h"

// The rows of a table point at each other, so the tables cannot be copied.
class GameTables {
public:
    GameTables() = default;
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    // These throw std::runtime_error when a row lacks a key that its table cannot do without.
    void loadBalance();
    void loadSickTypesStrictly();

    const BVDetailedFoodMachineVO* machineKind(int detailedId) const;  // food or sauce
    const BVDetailedSauceMachineVO* sauceMachineKind(int detailedId) const;
    const BVDetailedCustomerVO* customerKind(int detailedId) const;
    const BVDetailedCustomerVO* customerKind(int kind, int level) const;
    const BVDetailedCustomerResVO* recruitKind(int kind) const;
    const BVDetailedLineVO* linePlace(int lineX) const;
    const BVDetailedLevelVO* restaurantLevel(int level) const;
    const BVDecorationPriceVO* decorationPrice(const std::string& resId, int mutantId) const;
    const BVMedicalCartDetail* medicalCartKind(int id) const;

    // Food machines first, then sauce machines, each in file order.
    std::vector<const BVDetailedFoodMachineVO*> machineKindList;
    std::vector<const BVDetailedFoodMachineVO*> setupList;                        // the first levels only
    std::unordered_map<std::string, const BVDetailedSauceMachineVO*> sauceKinds;  // by sauce name
    std::map<int, BVDetailedCustomerVO> customerKinds;
    std::vector<BVDetailedCustomerResVO> recruitKinds;
    std::unordered_map<int, std::string> sickTypes;  // by customer id; numbers separated by spaces
    std::vector<BVDetailedLineVO> linePlaces;
    std::map<int, BVDetailedLevelVO> levels;
    std::unordered_map<std::string, std::map<int, BVDecorationPriceVO>> decorationPrices;
    std::unordered_map<std::string, int> npcDialogAmounts;
    std::vector<TVManRewardInfo> tvManRewards;
    std::map<int, BVMedicalCartDetail> medicalCartKinds;
    std::vector<MPGGER> mpgRequirements;
    std::unordered_map<int, MpgTicketConfig> mpgTicketDrops;  // by customer kind

private:
    void loadMachineKinds();

    std::vector<BVDetailedFoodMachineVO> foodMachineRows_;
    std::vector<BVDetailedSauceMachineVO> sauceMachineRows_;
    std::unordered_map<int, const BVDetailedFoodMachineVO*> machineKinds_;
    std::unordered_map<int, const BVDetailedSauceMachineVO*> sauceMachineKinds_;
};

// The numbers of a text such as "1 3 4". Reading ends at the first thing that is not a number.
std::vector<int> parseNumberList(const std::string& text);
