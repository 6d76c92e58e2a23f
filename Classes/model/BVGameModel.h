// The one object that holds and changes the restaurant's state. Each section below is one topic with a source file
// of its own. The model owns every record it hands out and keeps it until the process ends, also when the customer
// has left or the machine was sold.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/BVCustomerResVO.h"
#include "model/BVCustomerVO.h"
#include "model/BVFoodMachineVO.h"
#include "model/BVLineVO.h"
#include "model/BVMapMetaVO.h"
#include "model/BVMedicalCartVO.h"
#include "model/BVWareHouseVO.h"
#include "model/GameTables.h"
#include "model/OfflineProfile.h"
#include "model/UTSaveGame.h"

class BVGameModel : public UTSaveGame {
    // ---- Frame and event handlers (BVGameModel.cpp) ----
public:
    static BVGameModel* getInstance();

    // ---- Ext records (BVGameModelExt.cpp) ----

    // ---- Restaurant record and currencies (BVGameModelRestaurant.cpp) ----

    // ---- Play-time and payment limits (BVGameModelLimits.cpp) ----

    // ---- Game data and texts (BVGameModelData.cpp) ----
public:
    using TVManRewardInfo = ::TVManRewardInfo;
    using MPGGER = ::MPGGER;
    using MpgTicketConfig = ::MpgTicketConfig;

    void loadDetailedData();
    void loadCustomerSickData();
    void loadLocalizedDetailedData();
    const std::vector<const BVDetailedFoodMachineVO*>& getDMachineListForSetup() const { return tables.setupList; }
    const BVDetailedCustomerVO* pickDCustomerByType(int kind) const;

    void putDCustomerTalk(int kind, int customerLevel, int timing, const std::string& key);
    std::string pickDCustomerTalk(int kind, int customerLevel, int timing) const;
    std::string pickChatByRole(int role) const;
    std::string getFoodMachineName(int detailedId) const;
    std::string getFoodMachineDesc(int kind, int n) const;
    std::string getUpgradeProgress(int restaurantLevel) const;
    std::string getUpgradeAcquired(int restaurantLevel) const;
    std::string getVipCustomerDesc(int vipType) const;

    GameTables tables;

private:
    std::map<std::pair<int, int>, std::vector<std::string>> talkKeys_;  // by timing and detailed id
    std::map<int, std::vector<std::string>> chatKeys_;                  // by role

    // ---- Payments, discounts and build times (BVGameModelPayments.cpp) ----
public:
    // When the player is short these offer the shop, change nothing and answer false.
    bool payCash(std::int64_t amount);
    bool payRenqi(std::int64_t amount);
    bool instantFinish(int secondsLeft);
    void instantFinishWithoutPay(int secondsLeft);
    bool hasVipCustomer(int vipType) const;

private:
    // Like payCash and payRenqi, but `write` runs between the check and the charge: what could not be saved is free.
    bool buyWithCash(std::int64_t price, const std::function<bool()>& write);
    bool buyWithRenqi(std::int64_t price, const std::function<bool()>& write);
    int discountedWithVip(int price, int vipType, float discount) const;
    int buildHeadStart(int buildDuration) const;

    // ---- Food and sauce machines (BVGameModelMachines.cpp) ----
public:
    void loadMachineList();
    BVFoodMachineVO* getMachineById(int id) const;
    BVFoodMachineVO* getMachineBySlotId(int lineX, int slotY) const;
    void calcLineFeatures(int lineX);
    int getMachineBuildPrice(const BVDetailedFoodMachineVO* detailed) const;
    BVFoodMachineVO* machineSetup(int lineX, int slotY, int detailedId);
    void machineUpgrade(BVFoodMachineVO* machine);
    bool machineHasNextLevel(const BVFoodMachineVO* machine) const;
    const BVDetailedFoodMachineVO* machineNextLevel(int detailedId) const;
    void machineFinishConfirm(BVFoodMachineVO* machine);
    int getMachineResellPrice(const BVFoodMachineVO* machine) const;
    void machineResell(BVFoodMachineVO* machine);
    int getMachineLevelCount() const;
    int getWorkingMachineCount() const;

    std::map<int, BVFoodMachineVO*> machines;                  // by id
    std::unordered_map<int, BVFoodMachineVO*> machinesBySlot;  // by rule::calcSlotId

private:
    BVFoodMachineVO* addMachine(const BVFoodMachineVO& machine);
    bool isMachinePlaced(const BVFoodMachineVO* machine) const;
    bool writeMachineBuild(int machineId, int detailedId, int buildStart);
    void addToMachineTotal(int machineId, int price);
    void offerAdSpeedUp(const BVFoodMachineVO& machine, int price);
    void adSpeedUp(int machineId, int detailedId, int price);

    std::deque<BVFoodMachineVO> machineRecords_;
    bool adOfferPaused_ = false;

    // ---- Production lines and slots (BVGameModelLines.cpp) ----
public:
    void loadLineSlots();
    BVLineVO* getLine(int lineX) const;  // a production line, or null
    int getLineCount() const { return static_cast<int>(lines.size()); }
    void lineSlotSetup(int lineX);
    int buffedSlotUnlockPrice(int lineX, int slot) const;
    BVLineVO* lineSetup();
    int getNextNewLineX() const;
    const BVDetailedLineVO* getNextNewLine() const;
    bool hasMachineTypeInLineX(int kind, int lineX) const;
    void calcTilePosAll();
    stage::Vec2 getSauceMachinePosition(int slotY) const;

    std::map<int, BVLineVO*> lines;  // the production lines by line x
    BVLineVO sauceLine;
    BVMapMetaVO* mapMetaVO = nullptr;  // the current map's; set by the scene mediator

private:
    void placeMachine(BVFoodMachineVO& machine) const;
    int insertLineRow(const BVLineVO& line);

    std::deque<BVLineVO> lineRecords_;
    stage::Vec2 sauceLineTile_{};

    // ---- Warehouse (BVGameModelWareHouse.cpp) ----
public:
    void loadWareHouseData();
    void saveWareHouseData();
    bool isWareHouseUnlocked() const { return !wareHouse.locked; }
    int getWareHouseUnlockNeed() const { return wareHouse.unlockNeeds; }
    bool unlockWareHouse();
    int getUnlockStackCostInWareHouse() const;  // -1 at the limit
    bool unlockOneMoreStackInWareHouse();

    void addSauceExample();
    void addSauceToWareHouse(const std::string& name, int count);  // in memory, until updateSauceCounts
    void addSauceToWareHouseHard(const std::string& name, int count);
    void removeSauceFromWareHouse(int uniqueID, int count);  // in memory, until updateSauceCounts
    void removeSauceFromWareHouse(const std::vector<int>& uniqueIDs, const std::vector<int>& counts);
    int getSauceStackUniqueId();
    void updateSauceCounts();

    BVWareHouseVO wareHouse;

private:
    void loadSauceStacks();
    bool takeFromStack(int uniqueID, int count);

    // ---- Sauces on lines and sauce machines (BVGameModelSauces.cpp) ----
public:
    void loadLineSauces();
    void saveLineSauces();
    // These two rebuild the line's factors and write nothing; saveLineSauces does.
    void putSauceOnLine(int uniqueID, int lineX);
    void removeSauceFromLine(int uniqueID, int lineX);
    void addSauceEffect(const std::string& buffName, float factor, int lineX);
    void resetSauceEffect(int lineX);
    std::vector<SauceFact> getBuffListBySauceName(const std::string& name) const;
    std::string getSauceEffectByUniqueId(int uniqueID);
    std::string getSauceResIdByMachineDetailId(int detailedId) const;
    int getUnlockedStackNumByLineX(int lineX);
    int getUnlockStackCost(int lineX);  // -1 at the limit
    bool unlockOneMoreStackByLineX(int lineX);

    void startCheckLeftTime();
    void stopCheckLeftTime();
    void saveSauceMachineProductionStatus();
    // Stores, in memory, what `batches` finished batches yield: twice as much while the machine is sped up.
    void finishedSauce(const BVFoodMachineVO* machine, int batches);
    void speedUpSauceMachine(int slotY);
    bool isSauceMachineSpeedUp(int slotY) const;
    void loadSauceMachineSpeedUpInfo();
    void startSpeedUpChecker() {}  // a speed-up ends by its time stamp, so there is nothing to watch
    int getSauceProductionTarget() const;
    bool ifContainsSauceMachine() const;

private:
    std::vector<BVFoodMachineVO*> sauceMachines() const;
    void rebuildSauceEffects(BVLineVO& line);

    // ---- Customers (BVGameModelCustomers.cpp) ----
public:
    void loadCustomerList();
    std::vector<BVCustomerVO*> getAllCustomerInfo() const { return customers; }
    BVCustomerVO* getCustomerById(int id) const;  // null once the customer has left
    std::vector<BVCustomerVO*> getCustomersByDetailedId(int detailedId) const;
    int getCustomerCapacity() const;
    int getCustomerNum() const;
    int getNumCustomerTypes() const;

    BVCustomerVO* customerBuy(BVCustomerResVO* entry, bool headStart);
    void customerRemove(BVCustomerVO* customer);
    bool customerAddExp(BVCustomerVO* customer);
    void customerExplode(BVCustomerVO* customer);
    int buffedCustomerHarvest(int harvest);
    void setCustomerUnlocked(int detailedId, bool save);

    // False for a customer who has left, or whom a line or a medical cart is counting on. The three ways of selling
    // refuse such a customer and answer whether it was sold.
    bool canSellCustomer(const BVCustomerVO* customer) const;
    bool customerSell(BVCustomerVO* customer);
    bool customerSellInPopulation(BVCustomerVO* customer);
    bool customerSickSell(BVCustomerVO* customer);
    int buffedCustomerSellPrice(int price);
    int getSickCustomerSellPrice(const BVCustomerVO* customer) const;  // the fee, as a negative amount

    void setSickCustomer(BVCustomerVO* customer);
    bool customerShouldSick(const BVCustomerVO* customer) const;

    void recordCustomerRecurit(int price);
    void recordCustomerResell(const BVCustomerVO* customer, int amount);
    void recordCustomerExplod(const BVCustomerVO* customer, int amount);

    std::vector<BVCustomerVO*> customers;  // in order of arrival

private:
    BVCustomerVO* addCustomerRecord(const BVCustomerVO& customer);
    bool isCustomerPresent(const BVCustomerVO* customer) const;
    void announceRecruit(const BVCustomerVO& customer);
    void writeCustomerGrowth(const BVCustomerVO& customer);

    std::deque<BVCustomerVO> customerRecords_;
    std::set<int> warnedRecruitIds_;

    // ---- Recruit booth (BVGameModelRecruits.cpp) ----
public:
    using RecruitKinds = std::vector<const BVDetailedCustomerResVO*>;

    void loadCustomerResList();
    void customerResRefresh();
    void grabOneCustomerToList();
    RecruitKinds testAttractedCustomers(int count, bool attractable) const;
    RecruitKinds grabCustomerResources(int count, bool attractable) const;
    int customerResRefreshVipType();
    void recuritCustomerByIndex(int index, bool headStart);
    void customerExpel(BVCustomerResVO* entry);
    void buyCustomerResShopCapacity(int places);
    int getCustomerResShopCapacity() const;  // before any purchase
    void setLastRefreshCustomerTimestamp(int timeStamp);

    int getBrainwashingSlotCount();
    bool unlockBrainwashingSlot(int slot);
    int getBrainwashingLeftTimeByIndex(int index);  // the first question starts the entry's waiting
    int getCustomerResShopRefreshCDByIndex(int index) const;
    bool isAbleToFinishBrainWashingImmidiately();
    void finishBrainWashingImmidiately();
    bool finishBrainWashingImmidiatelyByOil();

    std::vector<BVCustomerResVO*> recruitList;  // the first entries sit in the brainwashing slots

private:
    int recruitListSize() const;
    BVCustomerResVO* recruitAt(int index) const;
    BVCustomerResVO drawRecruit(const BVDetailedCustomerResVO& kind) const;
    void appendRecruit(BVCustomerResVO entry);
    void appendOneRecruit(bool attractable);
    void dropRecruit(BVCustomerResVO* entry);

    std::deque<BVCustomerResVO> recruitRecords_;

    // ---- Line choice (BVGameModelLineChoice.cpp) ----
public:
    using Lines = std::vector<BVLineVO*>;
    struct LineScore {
        int score = 0;  // above 0 when the line alone serves the customer
        int value = 0;  // the score less the line's load
    };

    void refreshLinesCombination();
    void refreshFoodsCombination();
    // Every non-empty combination: the smaller ones first, and within a size the earlier lines first.
    static std::vector<Lines> dfsLines(const Lines& servingLines);
    Lines bestFitLinesFor(std::span<const int> foods) const;
    LineScore scoreOfLineFor(const BVLineVO* line, const BVDetailedCustomerVO* kind) const;
    bool canAttractDCustomer(const BVDetailedCustomerVO* kind) const;
    bool canAttractDCustomer(const BVDetailedCustomerVO* kind, int lineX) const;
    bool canAttractDCustomerWithMachineUpgrade(const BVDetailedCustomerVO* kind, int lineX, int slotY) const;
    std::vector<const BVDetailedCustomerVO*> getAttractedNormalCustomerList() const;
    bool isFoodAvaliable(int foodId) const;

private:
    std::vector<Lines> lineCombinations_;
    std::vector<std::vector<int>> combinationFoods_;  // sorted food ids, one list for each combination

    // ---- A customer's visit (BVGameModelVisits.cpp) ----
public:
    void customerSpawn();
    void customerBeginShopping(BVCustomerVO* customer);
    void customerGotoQueue(BVCustomerVO* customer);
    void customerPay(BVCustomerVO* customer);
    void customerGotDiningArea(BVCustomerVO* customer);
    void checkoutSpeedUp(BVLineVO* line);
    void clearCustomerFlow();
    float getServiceEfficientIncreaseRateByLineX(int lineX);

private:
    BVLineVO* currentLineOf(const BVCustomerVO* customer) const;

    std::size_t spawnCursor_ = 0;

    // ---- Offline earnings (BVGameModelOffline.cpp) ----
public:
    bool calcOfflineEarns();
    std::int64_t calcFutureOfflineEarns(std::int64_t secondsFromNow);

    OfflineProfile offline;

private:
    int settleOfflineMeals(int seconds);
    void growOffline(BVCustomerVO& customer, int meals);
    void settleOfflineSauces(int meals);
    void settleOfflineRecruits(int seconds);
    std::vector<std::pair<BVCustomerVO*, const BVMedicalCartVO*>> planOfflineCures(int seconds);

    // ---- Medical carts (BVGameModelHospital.cpp) ----
public:
    struct CartChoice {
        BVMedicalCartVO* cart = nullptr;
        bool several = false;  // more than one cart could have treated the customer
    };

    void loadHostipalData();
    bool saveHostipalDataToHardDrive();
    void cleanHostipalData();
    std::map<int, BVMedicalCartVO*> getMedicalCartMap() const;
    std::vector<BVMedicalCartVO*> getMedicalCartList() const { return medicalCarts_; }
    BVMedicalCartVO* getMedicalCartByKind(int kind) const;
    // Answers the model's own copy, with its detail looked up; null for an id that the game data does not have.
    BVMedicalCartVO* addNewMedicalCart(const BVMedicalCartVO& cart);
    void buildMedicalCart(BVMedicalCartVO* cart);
    void finishBuildingMedicalCart(BVMedicalCartVO* cart);
    void finishBuildingMedicalCartOil(BVMedicalCartVO* cart);
    void upgradeMedicalCart(BVMedicalCartVO* cart);
    void finishUpgradeMedicalCart(BVMedicalCartVO* cart);
    void finishUpgradeMedicalCartOil(BVMedicalCartVO* cart);
    const BVMedicalCartDetail* getUpgradeDetailed(const BVMedicalCartVO* cart) const;
    bool isNeedHospitalGuide() const;

    CartChoice selectMedicalCartFor(BVCustomerVO* customer);  // enters the customer among the cart's patients
    void secureCustomer(BVCustomerVO* customer);
    void recordCustomerGoToHospital(int customerId);
    void releaseCustomerRecord(int customerId);
    bool isCustomerGoingToHospital(int customerId);

private:
    using PlannedPatients = std::map<const BVMedicalCartVO*, int>;

    bool isCartInState(const BVMedicalCartVO* cart, CartState state) const;
    bool startCartWork(BVMedicalCartVO& cart, CartState state, const BVMedicalCartDetail& target);
    CartChoice chooseMedicalCart(const BVCustomerVO& customer, const PlannedPatients& planned) const;

    std::deque<BVMedicalCartVO> cartRecords_;
    std::vector<BVMedicalCartVO*> medicalCarts_;

    // ---- Grants, packs and tickets (BVGameModelGrants.cpp) ----
public:
    void addCustomer(int count, bool asVip);
    void addRandomSauceToWareHouse(int count);
    void addLineSpeedUpPack(int count, bool super);
    void minesLineSpeedUpPack(bool super);
    int getLineSpeedUpPackCount(bool super);
    bool randomlySpeedUpLines();
    bool allLineSpeedUp();
    void recordGotWelcomePack();
    bool hasGotWelcomePack();

    void collectMpgTickets(int count);
    int getMpgTicketCount();
    bool useMpgTickets(int count);
    std::vector<MPGGER> getMpgRequirementList() const;
    int getMpgTicketDropNumByCusDetailId(int detailedId) const;
    int getMpgTicketExplodNumByCusDetailId(int detailedId) const;

    // Answers the machine only when it went into a slot that was already unlocked.
    BVFoodMachineVO* buildMachineBuyOneBtn(const BVDetailedFoodMachineVO* detailed);
    int getPriceForNewSlot() const;  // what that costs beyond the machine; -1 when every line is full
    bool isMachineBuilding(int detailedId) const;

    void logUserProperties();
    static int getRandomInt(int min, int max);  // both ends included

private:
    int firstFreeSlot(const BVLineVO& line) const;
    BVLineVO* lineForNewMachine() const;

    // ---- Restaurant level and population limit (BVGameModelLevel.cpp) ----

    // ---- Decorations and floors (BVGameModelDecorations.cpp) ----

    // ---- Missions, staff characters and stats (BVGameModelMissions.cpp) ----

    // ---- Advertisement boosts and daily limits (BVGameModelAds.cpp) ----

    // ---- Purchase catalogue and TV-man rewards (BVGameModelPurchases.cpp) ----

    // ---- Income statistics, hints, review and machine exchange (BVGameModelServices.cpp) ----

    // ---- Automatic login and cloud save (BVGameModelCloud.cpp) ----
};
