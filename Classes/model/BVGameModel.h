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

#include "core/Events.h"
#include "model/BVCustomerResVO.h"
#include "model/BVCustomerVO.h"
#include "model/BVDecorationVO.h"
#include "model/BVExtVO.h"
#include "model/BVFoodMachineVO.h"
#include "model/BVLineVO.h"
#include "model/BVMapMetaVO.h"
#include "model/BVMedicalCartVO.h"
#include "model/BVMissionVO.h"
#include "model/BVUpgradeSituationVO.h"
#include "model/BVWareHouseVO.h"
#include "model/GameTables.h"
#include "model/OfflineProfile.h"
#include "model/UTSaveGame.h"

class IStackablePanel;
struct DropVO;
struct MachineOrder;
struct MetaResponse;

class BVGameModel : public UTSaveGame {
    // ---- Frame and event handlers (BVGameModel.cpp) ----
public:
    static BVGameModel* getInstance();
    bool init() override;
    void setupStarterData() override;

private:
    void listen();
    void onCustomerGotLine(BVCustomerVO* customer) { customerGotoQueue(customer); }
    void onCustomerHungry(BVCustomerVO* customer) { customerBeginShopping(customer); }
    void onCustomerPay(BVCustomerVO* customer) { customerPay(customer); }
    void onCustomerGotDiningArea(BVCustomerVO* customer) { customerGotDiningArea(customer); }
    void onCheckoutOrderedWithSpeedUp() { advanceMission(BVMissionVO::kHelpServe); }
    void onCheckoutSpeedUp(BVLineVO* line) { checkoutSpeedUp(line); }
    void onCommitUpgradeMachine(BVFoodMachineVO* machine) { machineUpgrade(machine); }
    void onCommitSetupLine() { lineSetup(); }
    void onCommitSetupSlot(const BVLineVO* line) { lineSlotSetup(line->lineX); }
    void onCommitUpgrade() { upgradeRestaurant(); }
    void onCoinFlyComplete(const DropVO* drop);
    void onRenqiFlyComplete(const DropVO* drop);
    void onCommitSetupMachine(const MachineOrder& order);
    void onConfirmFinishMachine(int machineId);
    void onConfirmFinishLine(int lineX);
    void onInstantFinishLine(int lineX);
    void onInstantFinishMachine(int machineId);
    void onInstantFinishMachineAd(int machineId);
    void finishMachineEarly(BVFoodMachineVO& machine);
    void onUIStomachSpeedUp(BVCustomerVO* customer);
    void onUpgradeFinished();

    Listeners listeners_;

    // ---- Ext records (BVGameModelExt.cpp) ----
public:
    // Never null, and the same object for the life of the process. The ids are named in BVExtVO.h.
    BVExtVO* getExtData(int id);
    bool modifyExtData(const BVExtVO* record);
    std::int64_t getExtValue(int id, const std::string& key, std::int64_t fallback = 0) const;
    // Sets one value and stores its record.
    bool setExtValue(int id, const std::string& key, std::int64_t value);
    // Adds to a value (0 when absent), stores its record and answers the new value.
    int addExtValue(int id, const std::string& key, int amount);
    void loadExtData();
    // False for a save that a newer client wrote, and for one that cannot be read (see isSaveReadable).
    bool checkSaveVersion();
    void assertDevice();

private:
    struct ExtSlot {
        BVExtVO record;
        std::string stored;  // the text of its row
    };

    void onSaveFileChanged() override;
    bool isFromNewerClient() override;
    void readExtRecords();
    void bindSaveToDevice();

    std::map<int, ExtSlot> extRecords_;

    // ---- Restaurant record and currencies (BVGameModelRestaurant.cpp) ----
public:
    static constexpr int kRestaurantRowId = 1;

    void loadResturantData();
    // The time of the last save as the file has it; 0 when it cannot be read.
    std::int64_t getRealTimeStampWithLoading();
    void startDirtySave();
    bool saveRestaurantData(bool force);
    void saveDayTime() { saveRestaurantData(true); }
    void updateGameLengthForSecond();
    // A negative balance is refused.
    void setCash(std::int64_t value, bool notIncome = false);
    void setRenqi(std::int64_t value);
    // For a reward that reaches its counter only after a coin's flight or a tap. The save holds it from the promise on,
    // so that a game which ends in between has it at the next start.
    void promiseCash(int amount);
    void promiseRenqi(int amount);
    void payPromisedCash(int amount, bool notIncome = false);
    void payPromisedRenqi(int amount);
    void setLevel(int value);
    int getPlayTime() const { return playTime_; }

    // To be read freely, and changed through the setters.
    std::int64_t cash = 0;
    std::int64_t renqi = 0;
    int level = 0;
    std::string restaurantName;
    std::int64_t realTimestamp = 0;  // when the record was last saved
    std::int64_t lastRefreshCustomerTimestamp = 0;
    int customerResShopExtraCapacity = 0;

private:
    bool recordDirty_ = false;
    std::int64_t promisedCash_ = 0;
    std::int64_t promisedRenqi_ = 0;
    int playTime_ = 0;

    // ---- Play-time and payment limits (BVGameModelLimits.cpp) ----
public:
    static constexpr std::int64_t kNoBirthday = -999999999;
    enum PaymentAnswer : int {
        kPaymentAllowed = 0,
        kPaymentNeedsRealName = -1,
        kPaymentOverMonthlyLimit = -2,
        kPaymentOverSingleLimit = -3,
        kPaymentTooYoung = -4,
    };

    static bool isOpeningRealNameLimit();
    bool isSaveContainsRealNameId();
    std::int64_t getSaveRealNameBirthDay();
    void setSaveRealNameBirthDay(std::int64_t birthday);
    void cleanLocalRealNameInfo();
    int getAge();  // -1 without a birthday
    bool isReleasedRealNameReward();
    void releasedRealNameReward();
    bool isNotRealNamedInBegining();
    void setNotRealNamed();

    // Counts one second of play.
    void checkIfHitPlayTimeLimit();
    void checkIfNeedRefreshTimeStartPoints();
    bool ifHit15DaysRistriction() const { return hit15Days_; }
    int getDailyPlayTime();
    void setDailyPlayTime(int seconds);
    int getWeeklyPlayTime();
    void setWeeklyPlayTime(int seconds);

    int getPaymentValue();
    void setPaymentValue(int yuan);
    void addPaymentValue(int yuan);
    void cleanLocalPaymentValue() { setPaymentValue(0); }
    PaymentAnswer askForPayment(int yuan);

private:
    void countGuestSecond();
    void countMinorSecond();

    bool hit15Days_ = false;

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
    bool instantFinish(std::int64_t secondsLeft, const std::function<void()>& write = nullptr);  // see buyWithCash
    void instantFinishWithoutPay(std::int64_t secondsLeft);
    bool hasVipCustomer(int vipType) const;

private:
    // Like payCash and payRenqi, but the writes of `write` and the new balance are stored in one transaction. When that
    // fails nothing is charged and the answer is false, so `write` leaves the model's records alone.
    bool buyWithCash(std::int64_t price, const std::function<void()>& write);
    bool buyWithRenqi(std::int64_t price, const std::function<void()>& write);
    bool sellForCash(int price, const std::function<void()>& write);
    int discountedWithVip(int price, int vipType, float discount) const;
    // Now, less the head start that the scientist and a VIP give a build of that length.
    std::int64_t buildStartFor(int buildDuration) const;

    // ---- Food and sauce machines (BVGameModelMachines.cpp) ----
public:
    void loadMachineList();
    BVFoodMachineVO* getMachineById(int id) const;
    BVFoodMachineVO* getMachineBySlotId(int lineX, int slotY) const;
    void calcLineFeatures(int lineX);
    int getMachineBuildPrice(const BVDetailedFoodMachineVO* detailed) const;
    BVFoodMachineVO* machineSetup(int lineX, int slotY, int detailedId);
    void machineUpgrade(BVFoodMachineVO* machine);
    // Shortens the machine's running upgrade, unless that has ended by the time the advertisement has.
    std::function<void()> adRewardForUpgrade(const BVFoodMachineVO& machine, int price);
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
    void writeMachineUpgrade(int machineId, int detailedId, std::int64_t buildStart, int price);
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
    void takeFromStack(int uniqueID, int count);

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
    int getUnlockedStackNumByLineX(int lineX) const;
    int getUnlockStackCost(int lineX) const;  // -1 at the limit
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
    void rebuildSauceEffects(const BVLineVO& line);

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
    int buffedCustomerHarvest(int harvest) const;
    void setCustomerUnlocked(int detailedId, bool save);

    // False for a customer who has left, or whom a line or a medical cart is counting on. The three ways of selling
    // refuse such a customer and answer whether it was sold.
    bool canSellCustomer(const BVCustomerVO* customer) const;
    bool customerSell(BVCustomerVO* customer);
    bool customerSellInPopulation(BVCustomerVO* customer);
    bool customerSickSell(BVCustomerVO* customer);
    int buffedCustomerSellPrice(int price) const;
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
    bool promoteCustomer(BVCustomerVO& customer) const;  // false at its kind's last level
    bool sellCustomer(BVCustomerVO* customer);
    void expelCustomer(BVCustomerVO* customer);
    void forgetCustomer(BVCustomerVO* customer);
    void writeCustomerGrowth(const BVCustomerVO& customer);

    std::deque<BVCustomerVO> customerRecords_;
    std::set<int> warnedRecruitIds_;

    // ---- Recruit booth (BVGameModelRecruits.cpp) ----
public:
    static constexpr int kFinishBrainwashingPrice = 1;  // renqi
    using RecruitKinds = std::vector<const BVDetailedCustomerResVO*>;

    void loadCustomerResList();
    void customerResRefresh();
    void grabOneCustomerToList();
    RecruitKinds testAttractedCustomers(int count, bool attractable) const;
    RecruitKinds grabCustomerResources(int count, bool attractable) const;
    int customerResRefreshVipType() const;
    void recuritCustomerByIndex(int index, bool headStart);
    void customerExpel(BVCustomerResVO* entry);
    void buyCustomerResShopCapacity(int places);
    int getCustomerResShopCapacity() const;  // before any purchase
    void setLastRefreshCustomerTimestamp(std::int64_t timeStamp);

    int getBrainwashingSlotCount() const;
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
    bool isRecruitListed(const BVCustomerResVO* entry) const;
    BVCustomerResVO drawRecruit(const BVDetailedCustomerResVO& kind) const;
    void appendRecruit(BVCustomerResVO entry);
    void appendOneRecruit(int teaserOneIn);
    void fillRecruitList(int refreshNumber);
    void deleteRecruitRow(const BVCustomerResVO& entry);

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
    float getServiceEfficientIncreaseRateByLineX(int lineX) const;
    BVLineVO* currentLineOf(const BVCustomerVO* customer) const;  // null between visits

private:
    std::size_t spawnCursor_ = 0;

    // ---- Offline earnings (BVGameModelOffline.cpp) ----
public:
    bool calcOfflineEarns();
    std::int64_t calcFutureOfflineEarns(std::int64_t secondsFromNow) const;

    OfflineProfile offline;

private:
    struct OfflineCure {
        BVCustomerVO* patient = nullptr;
        int fee = 0;
    };

    int offlineSecondsPerLine() const;
    int offlineLinesVisited(const BVCustomerVO& customer) const;  // 0 for a customer who does not eat
    void countOfflineMachineWork();
    int settleOfflineMeals(int seconds);
    void growOffline(BVCustomerVO& customer, int meals);
    void settleOfflineSauces(int meals);
    void settleOfflineRecruits(int seconds);
    std::vector<OfflineCure> planOfflineCures(int seconds) const;
    void settleOfflineCures(int seconds);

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
    bool isCustomerGoingToHospital(int customerId) const;

private:
    using PlannedPatients = std::map<const BVMedicalCartVO*, int>;

    BVMedicalCartVO* addCartRecord(const BVMedicalCartVO& cart);
    bool isCartInState(const BVMedicalCartVO* cart, CartState state) const;
    bool startCartWork(BVMedicalCartVO& cart, CartState state, const BVMedicalCartDetail& target);
    bool skipCartWork(BVMedicalCartVO& cart, const BVMedicalCartDetail& target);
    CartChoice chooseMedicalCart(const BVCustomerVO& customer, const PlannedPatients& planned) const;

    std::deque<BVMedicalCartVO> cartRecords_;
    std::vector<BVMedicalCartVO*> medicalCarts_;

    // ---- Grants, packs and tickets (BVGameModelGrants.cpp) ----
public:
    void addCustomer(int count, bool asVip);
    void addRandomSauceToWareHouse(int count);
    void addLineSpeedUpPack(int count, bool super);
    void minesLineSpeedUpPack(bool super);
    int getLineSpeedUpPackCount(bool super) const;
    bool randomlySpeedUpLines();
    bool allLineSpeedUp();
    void recordGotWelcomePack();
    bool hasGotWelcomePack() const;

    void collectMpgTickets(int count);
    int getMpgTicketCount() const;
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
    std::vector<int> unboostedLines() const;
    bool useSpeedUpPack(const std::vector<int>& lineXs, bool super);
    int firstFreeSlot(const BVLineVO& line) const;
    BVLineVO* lineForNewMachine() const;

    // ---- Restaurant level and population limit (BVGameModelLevel.cpp) ----
public:
    // Also refreshes upgradeSituation.
    bool canUpgradeRestaurant();
    void upgradeRestaurant();
    void recordPopulationLimit();

    BVUpgradeSituationVO upgradeSituation;

    // ---- Decorations and floors (BVGameModelDecorations.cpp) ----
public:
    void loadDecorations() { getExtData(ext::kDecorationVariants); }
    void loadDecorationOwn() { getExtData(ext::kDecorationsOwned); }

    // Variant 0 is always valid, owned and free. A variant that the game data lacks has price 0 and cannot be bought.
    bool isValidDecoId(const std::string& resId, int mutantId) const;
    const BVDecorationPriceVO* getDecorationPrice(const std::string& resId, int mutantId) const;
    int getDecorationRawCashPrice(const std::string& resId, int mutantId) const;
    int getOriginalDecorationPrice(const std::string& resId, int mutantId) const;
    int getDecorationPriceOilOriginal(const std::string& resId, int mutantId) const;
    int getDecorationPriceCash(const std::string& resId, int mutantId);
    int getDecorationPriceOil(const std::string& resId, int mutantId);
    bool isDecoBought(const std::string& resId, int mutantId);
    bool decoBuy(const std::string& resId, int mutantId, bool withRenqi);
    bool decoGift(const std::string& resId, int mutantId);

    int decoGetMutant(int x, int y, const std::string& resId);
    void decoSetMutant(int x, int y, const std::string& resId, int mutantId);
    void decoSetMutantMemory(int x, int y, const std::string& resId, int mutantId);  // until writeToMutantDisk
    void writeToMutantDisk();
    bool decoReset();

    void replaceFloor(int mutantId);
    std::string getCurrentFloorFileName();
    BVDecorationVO* getCurrentFloorVO();

private:
    BVDecorationVO floor_{.x = -1, .y = -1, .resId = BVDecorationVO::kFloorResId};

    // ---- Missions, staff characters and stats (BVGameModelMissions.cpp) ----
public:
    void loadMission();
    // 0 when a new mission was drawn, else the minutes until the next one.
    int missionRefresh();
    std::string missionFetchStatus();
    bool missionComplete();
    // Counts one step if the current mission is of that type.
    void advanceMission(BVMissionVO::Type type);

    void loadBuffNpcs() { getExtData(ext::kStaffOwned); }
    bool doesOwnNpc(const std::string& name) const;  // for good or on trial
    void activeNpc(const std::string& name);
    bool isNpcTryingValid(const std::string& name) const;
    bool isNpcTryingOnly(const std::string& name) const;
    bool haveNpcTryChance(const std::string& name) const;
    void tryNpc(const std::string& name);

    void loadStats() { getExtData(ext::kStats); }
    int addStats(const std::string& key, int amount) { return addExtValue(ext::kStats, key, amount); }
    void loadCustomerUnlocked();
    bool hasCustomerUnlocked(int detailedId) const;

    BVMissionVO mission;

    // ---- Advertisement boosts and daily limits (BVGameModelAds.cpp) ----
public:
    void loadBoostInfo() { getExtData(ext::kLineBoost); }
    void adBoostService(int lineX);
    bool isAdBoostService(int lineX) const;
    void configAdPlayLimitTable();
    bool isAdUnderPlayLimits(const std::string& placement);
    void increaseAdPlayTime(const std::string& placement);
    // Local dates as yyyymmdd.
    static int getDate();
    static int getNextDay();

private:
    std::map<std::string, int> adPlayLimits_;

    // ---- Purchase catalogue and TV-man rewards (BVGameModelPurchases.cpp) ----
public:
    struct IapInfo {
        int index = 0;
        std::string productId;
        std::string kind;
        std::string displayPrice;
        int price = 0;  // yuan
    };

    static const std::vector<IapInfo>& loadIapConfig();
    static IapInfo getIapInfoByName(const std::string& productId);  // all empty for an unknown product

    void onTVManPlayed();
    int getTVManNextReward() const;
    int getRestTimesToNextLevel() const;

    // ---- Income statistics, hints, review and machine exchange (BVGameModelServices.cpp) ----
public:
    static constexpr int incomeHistoryCapacity = 8;
    static constexpr float incomeHistoryInterval = 60.0f;  // seconds
    struct MachinePlace {
        int lineX = 0;
        int slotY = 0;
        float tileX = 0;
        float tileY = 0;
    };

    void startRefreshIncomStatistics();
    void refreshIncomeHistory();
    std::deque<std::int64_t> getIncomeHistory() const { return incomeHistory_; }  // oldest first
    int getGameLengthForSecond() const;
    void clearGameLength();
    void startCheckIfNeedsToShowLittleHints();
    void requestAppReviewIfNotDidThisBefore();

    void startExchanging();
    void exchangeMachinePosition(const BVFoodMachineVO* a, const BVFoodMachineVO* b);
    std::int64_t calcExchangingPrice() const;
    void confirmExchanging(std::function<void(bool)> callback);
    // Pays for the plan and moves the machines: what a "yes" to confirmExchanging does.
    bool applyExchanging();

    std::map<int, MachinePlace> exchangePlan;  // by machine id

private:
    void showLittleHint();
    std::vector<BVFoodMachineVO*> machinesToMove() const;

    std::deque<std::int64_t> incomeHistory_;

    // ---- Automatic login and cloud save (BVGameModelLogin.cpp, BVGameModelCloud.cpp) ----
public:
    using CloudCallback = std::function<void(const MetaResponse&)>;

    // Both end with exactly one of AUTO_LOGIN_SUCCESS and AUTO_LOGIN_FAILED.
    void logInAutomatically();
    void logInAutomaticallyOld();
    void onLoginSuccess();
    void onLoginDownloadFailed();
    void showAlert(const std::string& text);
    // Pushes the panel on the cover's stack.
    void showPanel(IStackablePanel* panel);
    static bool isUserOnLine();

    void uploadAutomatically();
    void uploadData(CloudCallback callback);
    enum class Restore { Always, IfNewer };
    // The response is ok only when the downloaded save is in place or, for IfNewer, has proved to be no newer. A file
    // that cannot be used is set aside, and the response has the key kCloudFileSetAside; its message is empty when
    // IfNewer finds the file that was set aside before, of which the player has been told.
    void downloadData(CloudCallback callback, Restore restore = Restore::Always);
    static constexpr const char* kCloudFileSetAside = "cloud_save_set_aside";
    bool isDownloading() const { return downloading_; }
    void claimDailyRewards(const std::function<void(int)>&) {}
    void checkIfHasReward();

private:
    bool uploading_ = false;
    bool downloading_ = false;
};
