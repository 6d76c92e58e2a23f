// The periodic checks that keep the world moving: stuck customers, waiting patients, recruits and sauces.
#include <algorithm>

#include "core/events/CustomerEvents.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "world/BVScene.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWMedicalCart.h"

namespace {

// What one machine has finished since its productionStart.
struct SauceHarvest {
    const BVFoodMachineVO* machine = nullptr;
    int batches = 0;
};

// The machines take turns, so that each has its share of a warehouse that is filling up.
void storeSauces(BVGameModel& model, const std::vector<SauceHarvest>& harvests) {
    // Needs at least one harvest, which the caller checks, because the maximum of an empty range
    // is undefined.
    const int most = std::ranges::max(harvests, {}, &SauceHarvest::batches).batches;
    // Each turn hands over at least one sauce, as the longest harvest takes part in all of them.
    // The cap keeps a huge harvest after a long absence from looping far beyond the capacity.
    const int turns = std::min(most, model.wareHouse.capacity * SauceStackVO::kMaxCount + 1);
    for (int turn = 0; turn < turns; ++turn) {
        for (const SauceHarvest& harvest : harvests) {
            // Harvests of 3 and 1 are stored as first, second, first, first.
            if (turn < harvest.batches) model.finishedSauce(harvest.machine, 1);
        }
    }
    model.saveSauceMachineProductionStatus();
    model.updateSauceCounts();
}

}  // namespace

void BVScene::checkIfCustomerZombied() {
    scheduleEvery("CHECK_ZOMBIE_CUSTOMERS", 3, [this] {
        for (const auto& [id, customer] : customers_) {
            // A customer is sent on when two checks in a row find it staying. One that stops at
            // second 1 is noted at second 3 and sent on at second 6, and again at each later check
            // until its state changes.
            if (customer->getState() != CUSTOMER_STAYING) {
                stayingCustomers_.erase(id);
            } else if (!stayingCustomers_.insert(id).second) {
                customer->gogogo();
            }
        }
    });
}

void BVScene::startCheckMedicalCartNeedWork() {
    scheduleEvery("startCheckMedicalCartNeedWork", 0.5f, [this] {
        for (const auto& [kind, cart] : medicalCarts_) cart->checkIfNeedWork();
    });
}

void BVScene::startRecruitCustomerChecker() {
    scheduleEvery("checkRecruitCustomer", 1, [this] { checkRecruitCustomer(); });
}

void BVScene::checkRecruitCustomer(float) {
    BVGameModel* model = BVGameModel::getInstance();
    for (int slot = 0; slot < model->getBrainwashingSlotCount(); ++slot) {
        if (model->getBrainwashingLeftTimeByIndex(slot) > 0) continue;
        // The model recruits before the event goes out, so listeners find the slot already
        // changed.
        model->recuritCustomerByIndex(slot, false);
        emit(N_MODEL_CUSTOMER_RECRUIT, slot);
    }
    // Sent on each call, even when no slot was due.
    emit(N_PANEL_UPDATE_REFRESH_TIME);
}

void BVScene::updateSauceLeftTime() {
    BVGameModel* model = BVGameModel::getInstance();
    const std::int64_t now = BVTimeModel::getInstance()->getLocalTimeStamp();
    std::vector<SauceHarvest> harvests;
    for (const auto& [id, machine] : machines_) {
        BVFoodMachineVO* record = machine->machineVO;
        if (!record->isSauceMachine() || record->isBuildPending()) continue;
        const BVDetailedSauceMachineVO* kind = model->tables.sauceMachineKind(record->detailedId);
        // A rate of zero would divide by zero below.
        if (!kind || kind->productionRate <= 0) continue;

        if (const int batches = saturated((now - record->productionStart) / kind->productionRate); batches > 0) {
            // Moves the start on by whole batches only, so the begun batch keeps its progress.
            // With start 100, rate 30 and now 175, two batches are done, the start becomes 160 and
            // 15 remain to show.
            record->productionStart += batches * kind->productionRate;
            harvests.push_back({record, batches});
        }
        machine->setTime(record->productionStart + kind->productionRate - now);
    }
    // Stored only after the loop, because sharing by turns needs the harvests of all machines.
    if (!harvests.empty()) storeSauces(*model, harvests);
}
