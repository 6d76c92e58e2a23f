// The tutorial's answers to what the player and the customers do.
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "ui/UIPortraitDialog.h"
#include "world/BVSceneMediator.h"

namespace {

constexpr int kFirstMachineReward = 1000;
constexpr int kSecondMachineReward = 1400;
constexpr int kLevelSumReward = 2300;
// The reward is tied to a level count of exactly 3, not to 3 or more.
constexpr int kRewardedLevelSum = 3;

constexpr int kDescriptionLines = 3;
// The first line about this kind greets it as the restaurant's first machine.
constexpr int kStarterMachineKind = 1;
// An upgrade is suggested only when it leaves more than this in the till.
constexpr int kSpareCash = 10;

// Empty for an upgrade.
std::vector<std::string> descriptionOf(const BVFoodMachineVO& machine, int firstLine = 1) {
    // With three lines per kind, `firstLine` 1 gives three pages and 2 gives the last two. An
    // upgraded machine gives none, as its kind was described at level 1.
    std::vector<std::string> lines;
    if (levelOf(machine.detailedId) > 1) return lines;
    for (int line = firstLine; line <= kDescriptionLines; ++line) {
        lines.push_back(BVGameModel::getInstance()->getFoodMachineDesc(kindOf(machine.detailedId), line));
    }
    return lines;
}

// A machine whose next level makes the customer's first wish and is within the player's means, or null.
const BVFoodMachineVO* machineToUpgradeFor(const BVCustomerVO& customer) {
    const BVGameModel* model = BVGameModel::getInstance();
    // The customer must have at least one wish, as `front` is called without a test.
    const BVDetailedFoodMachineVO* wanted = model->tables.machineKind(customer.detailed->reqs.front());
    // With a price of 500, a till of 510 is still refused and 511 is enough.
    if (!wanted || model->cash <= model->getMachineBuildPrice(wanted) + kSpareCash) return nullptr;
    for (const auto& [id, machine] : model->machines) {
        // The match is by address: both sides must be the same record of the machine tables.
        if (model->machineNextLevel(machine->detailedId) == wanted) return machine;
    }
    return nullptr;
}

}  // namespace

// Called by `validateEventListeners` once per listening period. These handlers fall silent when
// the main steps are done, so anything needed afterwards belongs in `listeners_` instead, as
// `onMachineFinish` does.
void BVNewbeGuide::listenToSteps() {
    stepListeners_.on(N_MODEL_LINE_FINISH, this, &BVNewbeGuide::onLineFinish);
    stepListeners_.on(N_MODEL_SLOT_SETUP_FINISH, this, &BVNewbeGuide::onSlotFinish);
    stepListeners_.on(N_MODEL_MACHINE_SETUP, this, &BVNewbeGuide::onMachineSetup);
    stepListeners_.on(N_MODEL_CUSTOMER_RES_BOUGHT, this, &BVNewbeGuide::onCustomerResBought);
    stepListeners_.on(N_MODEL_LEVEL_CHANGED, this, &BVNewbeGuide::onLevelChanged);
    stepListeners_.on(N_MODEL_CUSTOMER_ANGRY, this, &BVNewbeGuide::onCustomerAngry);
    stepListeners_.on(N_MODEL_CUSTOMER_SOLD, this, &BVNewbeGuide::onCustomerSold);
    stepListeners_.on(N_MODEL_MACHINE_UPGRADING, this, &BVNewbeGuide::onMachineUpgrading);
    stepListeners_.on(N_TURBO_READY, this, &BVNewbeGuide::onTurboReady);
    stepListeners_.on(N_MODEL_WAREHOUSE_UNLOCKED, this, &BVNewbeGuide::guidePlayerCastSauce);
    stepListeners_.on(N_CUSTOMER_SICK, this, &BVNewbeGuide::guidePlayBuildHospital);
    stepListeners_.on(N_MEDICAL_CART_IS_READY, this, &BVNewbeGuide::guidePlaySendCustomerToHospital);
}

void BVNewbeGuide::onLineFinish() {
    if (takeStep("line")) talkAndFinish(tr("G生产线解开"));
}

void BVNewbeGuide::onTheSecondLineFinished() {
    // No flag is kept for this text, so each call shows it; the caller must see to it that it
    // comes once.
    talkAndFinish(tr("第二条产线祝贺词"));
}

void BVNewbeGuide::onSlotFinish() {
    if (takeStep("slot")) talkAndFinish(tr("G解锁了机器建筑槽"));
}

void BVNewbeGuide::onMachineSetup() {
    // Flagging `machine` also lets the tick ask for notifications once this dialog is closed.
    if (takeStep("machine")) {
        // The size is tested first, so `payOnce` cannot mark `r2` while there is any other number
        // of machines. `r2` in turn makes `turbo` due.
        talkAndFinish(tr("G机器开建达成"));
    } else if (BVGameModel::getInstance()->machines.size() == 2 && payOnce("r2", kSecondMachineReward)) {
        talkAndFinish(tr("G干得漂亮第二台机器"));
    }
}

// Picks one of four outcomes: the first machine's reward, the reward at the level count, the
// announcement that the restaurant can be upgraded, or a plain description. The listener outlives
// the tutorial, and with `machineF` and `lvup` done only the last one remains.
void BVNewbeGuide::onMachineFinish(const BVFoodMachineVO* machine) {
    BVGameModel* model = BVGameModel::getInstance();
    const auto describeAndSay = [machine](const char* key, Completion completion) {
        // The machine's own lines come first and the tutorial's text is the last page. For a
        // machine above level 1 that text is the only page.
        std::vector<std::string> pages = descriptionOf(*machine);
        pages.push_back(tr(key));
        showPages(pages, std::move(completion));
    };

    if (shouldGuide("machineF")) {
        describeAndSay("G机器建造完工达成", [this] { onCbMachineFinished(); });
        // Cash and `c1` are given while the dialog is still open, but `machineF` waits for its
        // completion. If the game ends in between, `startDrive` sees `c1` and closes `machineF`.
        payOnce("r1", kFirstMachineReward);
        takeStep("c1");
        return;
    }
    if (shouldGuide("lvup")) {
        // At a count of 3 the upgrade is not considered, even when `r3` has been paid already; the
        // code then goes on to the plain description.
        if (model->getMachineLevelCount() == kRewardedLevelSum) {
            if (payOnce("r3", kLevelSumReward)) {
                describeAndSay("G干得漂亮，又建成了一台机器，5台可升级店面", nullptr);
                return validateEventListeners();
            }
        } else if (model->canUpgradeRestaurant()) {
            // The state stays set until `onCbUpgrade` finishes the step, so the tick and angry
            // customers start nothing meanwhile.
            talkState = kAnnouncingUpgrade;
            return describeAndSay("G可以升级店面了", [this] { onCbUpgrade(); });
        }
    }
    const auto pages = descriptionOf(*machine, kindOf(machine->detailedId) == kStarterMachineKind ? 2 : 1);
    if (!pages.empty()) showPages(pages);
}

void BVNewbeGuide::onCbUpgrade() {
    // The pointer appears only while the step is still open.
    BVSceneMediator::instance->guideUpgrade();
    finishStep("lvup");
}

void BVNewbeGuide::onLevelChanged() {
    // Closes the step for a player who upgraded the restaurant without waiting for the
    // announcement.
    if (BVGameModel::getInstance()->level >= 2 && takeStep("lvup")) validateEventListeners();
}

void BVNewbeGuide::onCustomerAngry(const BVCustomerVO* customer) {
    // An angry customer who comes during other guidance is passed over, not queued; the next one
    // can start the lesson.
    if (talkState != kIdle) return;
    if (shouldGuide("machineU")) {
        // An upgrade is preferred to a sale. Without a fitting, affordable machine the code falls
        // through to the selling lesson.
        if (const BVFoodMachineVO* machine = machineToUpgradeFor(*customer)) return guideMachineUpgrade(machine);
    }
    if (isGuided("cusS")) return;

    // Set before the dialog opens and kept after it closes, because the lesson ends only in
    // `onCustomerSold`.
    talkState = kSellingCustomer;
    auto* dialog = make_auto<UIPortraitDialog>();
    dialog->showGuide({{.text = tr("G顾客食欲无法满足"), .positive = false}, {.text = tr("G顾客转卖")}},
                      [this, customer] { onCbSellCustomer(customer); });
    UIMain::getInstance()->showDialog(dialog);
}

void BVNewbeGuide::onCbSellCustomer(const BVCustomerVO* targetCustomer) {
    BVSceneMediator::instance->guideSellCustomer(targetCustomer);
}

void BVNewbeGuide::onCustomerSold() {
    // A sale outside the lesson does not count, so `cusS` stays open and the lesson can still
    // come.
    if (talkState != kSellingCustomer) return;
    setGuided("cusS");
    talkAndFinish(tr("G顾客转卖达成"));
}

void BVNewbeGuide::guideMachineUpgrade(const BVFoodMachineVO* machine) {
    // `machineU` is not flagged here but in `onMachineUpgrading`, so a lesson cut short by the end
    // of the game can be given again.
    talkState = kUpgradingMachine;
    showPages({tr("G顾客需要更高级机器")}, [machine] { BVSceneMediator::instance->guideMachineUpgrade(machine); });
}

void BVNewbeGuide::onMachineUpgrading() {
    // The upgrade of any machine ends the lesson, not just that of the one pointed at.
    if (talkState == kUpgradingMachine) {
        setGuided("machineU");
        talkAndFinish(tr("G为顾客升级机器达成"));
    } else if (takeStep("machineU")) {
        // `talk` leaves `talkState` alone, where `talkAndFinish` would reset it. A selling lesson
        // in progress thus survives an upgrade made on the player's own initiative.
        talk(tr("G主动升级机器达成"));
        validateEventListeners();
    }
}

void BVNewbeGuide::onTurboReady() {
    if (takeStep("turbo2")) talkAndFinish(tr("G使用turbo"));
}

void BVNewbeGuide::guidePlayerCastSauce() {
    // This flag makes `sauce2` due, which the tick starts after the dialog has been closed.
    setGuided("sauce1");
    talkAndFinish(tr("解锁仓库恭喜0"));
}

void BVNewbeGuide::guidePlayBuildHospital() {
    if (isGuided("hospital1")) return;
    // Where the guide is not needed, the whole chapter is flagged as done without a word.
    if (!BVGameModel::getInstance()->isNeedHospitalGuide()) return skipHospitalChapter();
    setGuided("hospital1");
    talkAndFinish(tr("生病介绍引导0"));
}

void BVNewbeGuide::guidePlaySendCustomerToHospital() {
    // Only the first cart that is ready gets the text; the tick then follows with `sickCustomer2`.
    if (takeStep("sickCustomer1")) talkAndFinish(tr("送顾客去医院介绍0"));
}

void BVNewbeGuide::showMedicalCartIntro(int kind) {
    // Each dialog covers those before it, so the last line goes first.
    for (const int line : {2, 1, 0}) talkAndFinish(tr(stage::format("medical_cart_desc_%d_%d", kind, line)));
}
