/*
 * Drives the tutorial from a set of stored step flags. `startDrive` settles flags left by the last
 * run, then `validateEventListeners` either attaches the step listeners and the tick or, once the
 * main steps are done, detaches the listeners. Each tick starts at most one step, and only while
 * `talkState` is idle and no dialog is showing. A step sets its flag either when it begins or in
 * its dialog's completion, and the flag of one step is what makes the next one due.
 */
#include "features/BVNewbeGuide.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UIPortraitDialog.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"

namespace {

// The names are keys in the save, so renaming one reopens that step for existing players. Adding
// one makes `isGuideDone` false again for players who had finished.
constexpr std::array kMainSteps{
    "open",          "line",          "slot",      "machine",   "machineF",  "lvup",      "cusS",
    "machineU",      "sauce5",        "hospital1", "hospital2", "hospital3", "hospital4", "sickCustomer1",
    "sickCustomer2", "sickCustomer3", "c1",        "c2",        "c3",        "c4",        "c5",
};
// Steps listed here do not hold up the end of the tutorial; they appear only in `allSteps`.
constexpr std::array kSideSteps{"notification", "r1",     "r2",     "r3",     "turbo",     "turbo2", "c6",
                                "sauce1",       "sauce2", "sauce3", "sauce4", "hospital5", "mpgGame"};
// The chapter spans both lists above: `hospital5` is a side step, the other seven are main steps.
constexpr std::array kHospitalSteps{"hospital1", "hospital2",     "hospital3",     "hospital4",
                                    "hospital5", "sickCustomer1", "sickCustomer2", "sickCustomer3"};

// The board game step `c4` starts at a customer capacity of 10 or more; at 9 it still waits.
constexpr int kCapacityForBoardGame = 10;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// Each text becomes one page, in the given order. The completion carries whatever must wait until
// the player has read the dialog.
template <class Dialog>
void showDialog(const std::vector<std::string>& texts, std::function<void()> completion) {
    std::vector<BVGuideData> pages;
    for (const std::string& text : texts) pages.push_back({.text = text});
    auto* dialog = make_auto<Dialog>();
    dialog->showGuide(pages, std::move(completion));
    UIMain::getInstance()->showDialog(dialog);
}

}  // namespace

BVNewbeGuide* BVNewbeGuide::getInstance() {
    static auto* instance = new BVNewbeGuide;
    return instance;
}

void BVNewbeGuide::startDrive() {
    // New machines are introduced long after the tutorial is over.
    listeners_.on(N_MODEL_MACHINE_FINISH_NOTICE, this, &BVNewbeGuide::onMachineFinish);
    // This and the repair of `machineF` below come before the listeners are attached, so that
    // `isGuideDone` already judges the corrected flags.
    if (!UTLanguage::hasText("生病介绍引导0")) skipHospitalChapter();
    // The last run may have ended during the first machine's dialog, which must not promise its reward a second time.
    if (isGuided("c1")) takeStep("machineF");
    validateEventListeners();
    emit(N_GUIDE_UNLOCKEDLIST);
}

void BVNewbeGuide::validateEventListeners() {
    if (isGuideDone()) {
        // The tick goes on, for the side steps.
        talkState = kIdle;
        // Only the step listeners go. The one in `listeners_` stays, so new machines are still
        // described.
        stepListeners_.clear();
        // `std::exchange` raises the flag before the body runs. The immediate `onTimerTrigger` can
        // come back here through `talkAndFinish`, and that nested call must not attach the
        // listeners again.
        listening_ = false;
    } else if (!std::exchange(listening_, true)) {
        listenToSteps();
        stage::scheduler().every(this, "SCHEDULE_GUIDE_DRIVE", 1, [this] { onTimerTrigger(); });
        onTimerTrigger();
    }
}

bool BVNewbeGuide::isGuided(const std::string& step) const {
    // Any stored value other than 1 counts as open.
    return model().getExtValue(ext::kTutorial, step) == 1;
}

void BVNewbeGuide::setGuided(const std::string& step) {
    model().setExtValue(ext::kTutorial, step, 1);
    // The notice goes out on every call, even for a step that was already done; `takeStep` avoids
    // that.
    emit(N_GUIDE_UNLOCKED, step);
}

bool BVNewbeGuide::isGuideDone() const {
    return std::ranges::all_of(kMainSteps, [this](const char* step) { return isGuided(step); });
}

std::vector<std::string> BVNewbeGuide::allSteps() {
    std::vector<std::string> steps(kMainSteps.begin(), kMainSteps.end());
    steps.insert(steps.end(), kSideSteps.begin(), kSideSteps.end());
    return steps;
}

bool BVNewbeGuide::takeStep(const std::string& step) {
    if (isGuided(step)) return false;
    setGuided(step);
    return true;
}

void BVNewbeGuide::finishStep(const std::string& step) {
    // The flag must be set first: the save in `finishTalkGuide` should include it, and
    // `validateEventListeners` tests it.
    setGuided(step);
    finishTalkGuide();
    validateEventListeners();
}

void BVNewbeGuide::skipHospitalChapter() {
    for (const char* step : kHospitalSteps) setGuided(step);
}

bool BVNewbeGuide::payOnce(const std::string& step, int amount) {
    // The flag and the cash are stored together, so that a crash can neither repeat the reward nor lose it.
    UTSaveGame::Transaction transaction(model());
    // Leaving here drops the transaction uncommitted, which loses nothing because no value has
    // changed yet.
    if (!takeStep(step)) return false;
    sendRewardCash(amount);
    model().saveDayTime();
    transaction.commit();
    return true;
}

void BVNewbeGuide::sendRewardCash(int amount) {
    model().setCash(model().cash + amount, false);
    const stage::Vec2 centre = stage::visibleSize().centre();
    // The drop is a local whose address goes out with the event, so a listener must copy what it
    // needs before returning.
    DropVO coins{.x = centre.x, .y = centre.y, .amount = amount};
    emit(N_UI_COIN_FLY, &coins);
}

void BVNewbeGuide::showPages(const std::vector<std::string>& texts, Completion completion) {
    showDialog<UIPortraitDialog>(texts, std::move(completion));
}

void BVNewbeGuide::talk(const std::string& text) {
    showPages({text});
}

void BVNewbeGuide::talkAndFinish(const std::string& text) {
    talk(text);
    // The state turns idle while the dialog is still open. The tick is held back all the same, by
    // its test of `isDialogShowing`.
    talkState = kIdle;
    validateEventListeners();
}

void BVNewbeGuide::finishTalkGuide() {
    talkState = kIdle;
    model().saveDayTime();
}

void BVNewbeGuide::onTimerTrigger() {
    if (talkState != kIdle || UIMain::getInstance()->isDialogShowing()) return;
    // Asking for notifications goes ahead of all other steps, but only after the first machine has
    // been started.
    if (isGuided("machine") && shouldGuide("notification")) {
        talkState = kAskingForNotifications;
        showPages({tr("G请启用通知")}, [this] { onCbReqNotify(); });
    } else if (shouldGuide("open")) {
        welcome();
    } else {
        startNextStep();
    }
}

void BVNewbeGuide::welcome() {
    // `open` is not flagged until the dialog completes, so a player who quits halfway is welcomed
    // again.
    talkState = kWelcoming;
    showDialog<UIProtraitDialogLong>({tr("G欢迎1"), tr("G欢迎2"), tr("G欢迎3"), tr("G欢迎4"), tr("G欢迎5"),
                                      tr("G欢迎5.1"), tr("G欢迎6"), tr("G欢迎7")},
                                     [this] { onCbOpen(); });
    UIMain::getInstance()->hideSideBars();
}

void BVNewbeGuide::startNextStep() {
    // A step is due when its predecessor is done and it is still open itself.
    const auto isDue = [this](const char* step, const char* after) { return isGuided(after) && shouldGuide(step); };
    BVScene* scene = BVScene::getInstance();

    // The order of the branches is the priority. With both `c2` and `turbo` due, this tick
    // recruits and `turbo` waits for a later one.
    if (isDue("c2", "c1")) {
        recruitForFree("c2", 1, true);
        // The focus is tried only once `c3` is due. If it fails, the flag stays open, the later
        // branches get their chance, and the next tick tries again.
        scene->focusAtTelephone();
    } else if (isDue("c3", "c2") && scene->focusAtFirstCustomer()) {
        recruitForFree("c3", 2, false);
    } else if (model().getCustomerCapacity() >= kCapacityForBoardGame && shouldGuide("c4")) {
        // `c4` is flagged only on completion; until then the open dialog keeps the tick from
        // starting it twice.
        showDialog<UIProtraitDialogLong>({tr("mpg_game_guide1"), tr("mpg_game_guide2")}, [this, scene] {
            setGuided("c4");
            scene->guideMpgGameGate();
        });
    } else if (isDue("turbo", "r2")) {
        setGuided("turbo");
        showPages({tr("G介绍Turbo")}, [this] { onCbTurbo(); });
    } else if (isDue("sauce2", "sauce1")) {
        setGuided("sauce2");
        showPages({tr("解锁仓库恭喜1")}, [this] { onTapTheFirstLine(); });
    } else if (isDue("sauce5", "sauce4")) {
        setGuided("sauce5");
        talkAndFinish(tr("解锁仓库恭喜2"));
    } else if (isDue("hospital2", "hospital1")) {
        setGuided("hospital2");
        talkAndFinish(tr("生病介绍引导1"));
        BVSceneMediator::instance->guideBuildHospital();
    } else if (isDue("sickCustomer2", "sickCustomer1")) {
        BVSceneMediator::instance->guideSendCustomerToHospital();
        setGuided("sickCustomer2");
    }
}

void BVNewbeGuide::recruitForFree(const std::string& step, int customers, bool headStart) {
    // Flag and customers are committed together, so a crash can neither repeat the gift nor lose
    // it.
    UTSaveGame::Transaction transaction(model());
    setGuided(step);
    for (int i = 0; i < customers; ++i) model().recuritCustomerByIndex(0, headStart);
    transaction.commit();
}

void BVNewbeGuide::onCbOpen() {
    BVSceneMediator::instance->raiseRestaurant();
    // `open` is flagged and saved before the periodic saving starts.
    finishStep("open");
    // A later start does this once the absence is settled; a new game has no absence.
    model().startDirtySave();
    UIMain::getInstance()->showSideBars();
}

void BVNewbeGuide::onCbReqNotify() {
    Bridge::reqNotifyPermission();
    finishStep("notification");
    // `finishStep` has made the state idle, but the tick is already running and is not triggered
    // by it. This call brings the next step without up to a second's wait.
    onTimerTrigger();
}

void BVNewbeGuide::onTapTheFirstLine() {
    BVSceneMediator::instance->guideCastSauces();
    finishTalkGuide();
}
