// Small services: the income history, the little hints, the review request, and exchanging the places of machines.

#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "ui/UIMain.h"

namespace {

constexpr int kLastHint = 5;
constexpr int kShowsPerHint = 4;
constexpr stage::Timing kHintTiming{.interval = 600, .repeat = 2, .delay = 60};

constexpr const char* kReviewed = "reviewed";

// The share of a machine's build price that moving it costs.
constexpr double kMovingShare = 0.1;

}  // namespace

void BVGameModel::startRefreshIncomStatistics() {
    // The history gets its first entry at once instead of waiting for the first interval to pass.
    refreshIncomeHistory();
    stage::scheduler().every(this, "refreshIncomStatistic", incomeHistoryInterval, [this] { refreshIncomeHistory(); });
}

// Keeps a sliding window: once the history is full, the oldest entry leaves at the front before a
// new one, starting at 0, joins at the back.
void BVGameModel::refreshIncomeHistory() {
    if (std::ssize(incomeHistory_) >= incomeHistoryCapacity) incomeHistory_.pop_front();
    incomeHistory_.push_back(0);
}

void BVGameModel::startCheckIfNeedsToShowLittleHints() {
    stage::scheduler().schedule(this, "little_hints", kHintTiming, [this] { showLittleHint(); });
}

void BVGameModel::showLittleHint() {
    const int hint = getRandomInt(0, kLastHint);
    const std::string shownKey = stage::format("%d_key", hint);
    // Each hint has its own count under a key such as "3_key". It is shown while the count is 0 to
    // 3; from 4 on, drawing it shows nothing this time, and no other hint is drawn instead.
    if (getExtValue(ext::kLittleHints, shownKey) >= kShowsPerHint) return;
    UIMain::getInstance()->showAlertLabel(tr(stage::format("小提示广播%d", hint)));
    addExtValue(ext::kLittleHints, shownKey, 1);
}

void BVGameModel::requestAppReviewIfNotDidThisBefore() {
    if (getExtValue(ext::kReview, kReviewed) != 0) return;
    Bridge::requestReview(tr("review_request"), tr("确定按钮"), tr("取消按钮"), [this](bool done) {
        // The flag is set only when the answer is true, so after any other answer the next call
        // asks again.
        if (done) setExtValue(ext::kReview, kReviewed, 1);
    });
}

// Copies every machine's place into a plan that the swaps then work on. The machines themselves
// stay where they are until applyExchanging, and starting again discards earlier swaps.
void BVGameModel::startExchanging() {
    exchangePlan.clear();
    for (const auto& [id, machine] : machines) {
        exchangePlan[id] = {machine->lineX, machine->slotY, machine->tileX, machine->tileY};
    }
}

void BVGameModel::exchangeMachinePosition(const BVFoodMachineVO* a, const BVFoodMachineVO* b) {
    // Without this check, the index operator below would create an empty place for a machine that
    // joined after the plan was made.
    if (!exchangePlan.contains(a->id) || !exchangePlan.contains(b->id)) return;
    std::swap(exchangePlan[a->id], exchangePlan[b->id]);
}

// Compares the plan with the present places, so a machine that was swapped away and back again is
// not moved and costs nothing.
std::vector<BVFoodMachineVO*> BVGameModel::machinesToMove() const {
    std::vector<BVFoodMachineVO*> moving;
    for (const auto& [id, place] : exchangePlan) {
        BVFoodMachineVO* machine = getMachineById(id);
        if (machine && (place.lineX != machine->lineX || place.slotY != machine->slotY)) moving.push_back(machine);
    }
    return moving;
}

std::int64_t BVGameModel::calcExchangingPrice() const {
    std::int64_t price = 0;
    for (const BVFoodMachineVO* machine : machinesToMove()) {
        // The sum is cut to a whole number after each machine, not once at the end: two machines
        // with a build price of 255 give 25, then 50, although a tenth of both is 51.
        price = static_cast<std::int64_t>(static_cast<double>(price) + kMovingShare * machine->detailed->buildPrice);
    }
    return price;
}

void BVGameModel::confirmExchanging(std::function<void(bool)> callback) {
    UIMain::getInstance()->showConfirm(
        tr("确认替换机器位置确认", calcExchangingPrice()),
        [this, callback = std::move(callback)](bool confirmed) { callback(confirmed && applyExchanging()); });
}

bool BVGameModel::applyExchanging() {
    // Collected before anything moves, because machinesToMove compares the plan with the machines'
    // present places and would find nothing afterwards. The price below depends on the same order.
    const std::vector<BVFoodMachineVO*> moving = machinesToMove();
    const auto write = [&] {
        for (const BVFoodMachineVO* machine : moving) {
            const MachinePlace& place = exchangePlan.at(machine->id);
            updateRow("foodmachine", machine->id, {{"lineX", place.lineX}, {"slotY", place.slotY}});
        }
    };
    // A failed purchase leaves both the machines and the plan as they were, so the player can
    // confirm again.
    if (!buyWithCash(calcExchangingPrice(), write)) return false;

    for (BVFoodMachineVO* machine : moving) {
        const MachinePlace& place = exchangePlan.at(machine->id);
        machine->lineX = place.lineX;
        machine->slotY = place.slotY;
        machine->tileX = place.tileX;
        machine->tileY = place.tileY;
    }
    exchangePlan.clear();
    // Rebuilt as a whole: in a swap each machine's new slot is the other's old one, so moving
    // entries one by one would overwrite the partner.
    machinesBySlot.clear();
    for (const auto& [id, machine] : machines) {
        machinesBySlot[rule::calcSlotId(machine->lineX, machine->slotY)] = machine;
    }

    for (const auto& [lineX, line] : lines) calcLineFeatures(lineX);
    refreshFoodsCombination();
    return true;
}
