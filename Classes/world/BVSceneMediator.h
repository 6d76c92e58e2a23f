// Drives the game world: loads the model, runs the world's timers, and turns the model's events into changes of the
// scene. Each section below is one topic with a source file of its own.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Events.h"
#include "engine/base/Geometry.h"

struct BVCustomerVO;
struct BVFoodMachineVO;
struct BVLineVO;
struct MetaResponse;
struct SlotPlace;
class BVGameModel;
class BVScene;
class UIDecorationLi;
class VWCustomer;
class VWObject;

class BVSceneMediator {
    // ---- Start, game time and spawners (BVSceneMediator.cpp) ----
public:
    static inline BVSceneMediator* instance = nullptr;  // null until its start has finished

    static BVSceneMediator* create(BVScene* scene);

    // While time is paused neither customers nor vehicles arrive.
    void setTimePaused(bool paused);
    void refreshCustomSpawnSchedule();

private:
    explicit BVSceneMediator(BVScene* scene);

    void init();
    void loadModel();
    void startFeatures();
    void repeatRealNameCheck();
    void cancelSpawners();
    void customerSpawnOnce();
    void vehicleSpawnOnce();

    BVScene* scene_;
    BVGameModel* model_;
    Listeners listeners_;
    bool timePaused_ = false;

    // ---- Start, background and the level's rebuild (BVSceneMediatorRecovery.cpp) ----
public:
    void recovery();
    void onBackground();
    void onForeground();
    void hideRestaurant();
    void raiseRestaurant();

private:
    void backOnline();
    void rebuildLevel();
    void shrinkAndRaiseRestaurant();
    void onLevelChangedCb();
    void clearLevel();
    void loadLevel();
    void addLines();
    void addLinePlace(int lineX);
    void addBuffNpcs();
    void addCustomers();

    // ---- A customer's road (BVSceneMediatorCustomers.cpp, BVSceneMediatorPayment.cpp) ----
public:
    void onCustomerDropCoin(VWCustomer* customer, int amount);

private:
    void listenToCustomers();
    void onCustomerSpawn(BVCustomerVO* record);
    void onCustomerBeginShopping(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerGotoQueue(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerAngry(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerOrder(VWCustomer& customer, BVCustomerVO& record);
    void onCheckoutOrdered(VWCustomer& customer, BVCustomerVO& record);
    void onCheckoutSpeedUp(const BVLineVO* line);
    void onCustomerPay(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerDropRenqi(VWCustomer* customer);
    void onCustomerFull(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerUpgraded(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerNoUpgrade(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerSold(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerSoldWithoutFocus(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerLeft(VWCustomer& customer, BVCustomerVO& record);
    void onCustomerExplode(VWCustomer& customer, BVCustomerVO& record);
    void onSendCustomerToHostipal(int customerId);

    // ---- Building and features (BVSceneMediatorBuilding.cpp, BVSceneMediatorFeatures.cpp) ----
private:
    void listenToBuilding();
    void onMachineSetup(BVFoodMachineVO* record);
    void onFoodMachineUpgrading(const BVFoodMachineVO* record);
    void onMachineInstantFinish(const BVFoodMachineVO* record);
    void onMachineFinish(const BVFoodMachineVO* record);
    void onFoodMachineRemoved(const BVFoodMachineVO* record);
    void onMachineSlotFinish(const SlotPlace& place);
    void onLineSetup(BVLineVO* line);
    void onLineInstantFinish(const BVLineVO* line);
    void onLineFinish(const BVLineVO* line);

    void listenToFeatures();
    void onMissionComplete(int renqi);
    void onMissionNew();
    void onTvManReward(int amount);
    void onTvManRun();
    void onShakeStart();
    void onShakeStop();
    void onShakeOnce();
    void onTurboActive() { showTurbo(true); }
    void onTurboDeactive() { showTurbo(false); }
    void showTurbo(bool active);
    void onAddBuffNpcAndFocus(const std::string& role);
    void onClickExclamation(stage::Vec2 tile);
    void onExitGame();
    void onApplyAllToDecoration(UIDecorationLi* row);

    // ---- The tutorial's pointers (BVSceneMediatorGuides.cpp) ----
public:
    void guideCastSauces();
    void guideUpgrade();
    void guideSellCustomer(const BVCustomerVO* record);
    void guideMachineUpgrade(const BVFoodMachineVO* record);
    void guideBuildHospital();
    void guideSendCustomerToHospital();

private:
    void listenToGuidedTaps();
    void onClickCustomer();
    void onClickFoodMachine();
    void onClickCheckout();
    void onClickMachineSlot();
    void onClickMedicalCart();
    void onClickStatue();
    void pointAt(VWObject* object);
    void guideToBuilding(VWObject* building);
    // Points at the object, and reports the tip, while that step of the tutorial is still to do.
    void guideStep(const std::string& step, VWObject* object, const std::string& tip);

    bool upgradeGuideShown_ = false;

    // ---- Boosted lines, small talk and seat swaps (BVSceneMediatorAmbience.cpp) ----
public:
    void changeMachineIntoCrazyModelByLineX(bool crazy, int lineX);

private:
    void startBoostServiceChecker();
    void speedUpCheckout(int lineX) { keepMoveCheckoutByLineX(lineX); }
    void keepMoveCheckoutByLineX(int lineX);
    void stopMoveCheckoutByLineX(int lineX);
    void startRunningGlobalShaderScheduler();
    void lineSpeedUpStatusInit();
    void startUpdateNpcDialog();
    void updateNpcDialog();
    void scheduleChats();
    void chatOnce();
    void scheduleDecoMoves();
    void decoSwitchPosOnce();

    std::map<int, bool> lineServiceModes_;  // by line: whether it has the boosted look
    std::map<int, bool> movingCheckouts_;   // by line: whether its cashier bows every second
    bool npcDialogRunning_ = false;
    float shaderTime_ = 0;

    // ---- Real-name verification (BVSceneMediatorRealName.cpp) ----
public:
    void checkRealName();
    void showRealNameVerifyPanel();
    void stopPlayTimeLimitChecker();

private:
    void startPlayTimeLimitChecker();
    void onBirthdayQueried(const MetaResponse& result, std::int64_t birthday);
    void retryBirthdayQuery();
    void markNotRealName();
    void idInputCallback(const std::string& name, const std::string& idNumber);
    void onRealNameVerified(const MetaResponse& result, std::int64_t birthday);
    void storeBirthday(std::int64_t birthday);
    // Once for each save.
    void releaseRealNameIdentifyGift();

    int realNameQueryRetries_ = 0;
};
