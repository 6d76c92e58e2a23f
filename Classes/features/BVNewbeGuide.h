// The tutorial. It keeps one done flag for each step, starts the steps that wait for no event from a tick every second
// (BVNewbeGuide.cpp), and answers the events that start the others (BVNewbeGuideSteps.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Events.h"

struct BVCustomerVO;
struct BVFoodMachineVO;

class BVNewbeGuide {
public:
    // The guidance in progress. No other step of the tick starts until it is over.
    enum TalkState : int {
        kIdle = 0,
        kWelcoming = 1,
        kAskingForNotifications = 2,
        kAnnouncingUpgrade = 4,
        kSellingCustomer = 5,   // until a customer is sold
        kUpgradingMachine = 6,  // until an upgrade starts
    };

    static BVNewbeGuide* getInstance();

    void startDrive();

    bool isGuided(const std::string& step) const;
    bool shouldGuide(const std::string& step) const { return !isGuided(step); }
    // Stores the flag at once; nothing ever clears one.
    void setGuided(const std::string& step);
    // Whether the main steps are done. A few side steps may still be open.
    bool isGuideDone() const;
    // Main and side steps alike.
    static std::vector<std::string> allSteps();

    // These take texts, not keys.
    void talk(const std::string& text);
    void talkAndFinish(const std::string& text);
    void finishTalkGuide();
    void forceFinishTalkGuide() { talkState = kIdle; }

    void onTheSecondLineFinished();
    void showMedicalCartIntro(int kind);

    TalkState talkState = kIdle;

private:
    using Completion = std::function<void()>;

    BVNewbeGuide() = default;

    void validateEventListeners();
    void listenToSteps();
    void finishStep(const std::string& step);
    void skipHospitalChapter();
    // Marks the step done, and answers whether it was still open.
    bool takeStep(const std::string& step);
    // The same for a step that comes with a reward.
    bool payOnce(const std::string& step, int amount);
    void sendRewardCash(int amount);
    static void showPages(const std::vector<std::string>& texts, Completion completion = nullptr);

    void onTimerTrigger();
    void startNextStep();
    void welcome();
    void recruitForFree(const std::string& step, int customers, bool headStart);
    void onCbOpen();
    void onCbReqNotify();
    void onCbTurbo() { validateEventListeners(); }
    void onTapTheFirstLine();

    void onLineFinish();
    void onSlotFinish();
    void onMachineSetup();
    void onMachineFinish(const BVFoodMachineVO* machine);
    // Recruiting has no step of its own.
    void onCustomerResBought() {}
    void onLevelChanged();
    void onCustomerAngry(const BVCustomerVO* customer);
    void onCustomerSold();
    void onMachineUpgrading();
    void onTurboReady();
    void guidePlayerCastSauce();
    void guidePlayBuildHospital();
    void guidePlaySendCustomerToHospital();
    void guideMachineUpgrade(const BVFoodMachineVO* machine);
    void onCbMachineFinished() { finishStep("machineF"); }
    void onCbUpgrade();
    void onCbSellCustomer(const BVCustomerVO* targetCustomer);

    Listeners listeners_;
    Listeners stepListeners_;
    bool listening_ = false;
};
