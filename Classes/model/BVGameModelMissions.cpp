// The hourly mission, the staff characters, and the customer kinds that the player has unlocked.

#include "core/Events.h"
#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

// Keeps one mission at a time in memory and answers which staff and customer kinds the player has.
// The extension records hold the mission's type and the time it was drawn, while progress lives in
// memory and starts afresh after a load. A mission belongs to the clock hour in which it was
// drawn, and missionRefresh replaces it once that hour has passed. Staff count as present when
// they are owned or when a trial started less than a day ago.
constexpr const char* kDrawnAt = "date";
constexpr const char* kMissionType = "type";
constexpr int kMissionRenqi = 5;

constexpr const char* kTrialStart = "NPC_TRY_START_TIME_";
constexpr const char* kTrialsTaken = "TRY_NPC_TIMES_";

void assign(BVMissionVO& mission, int type) {
    mission.type = type;
    mission.active = type > BVMissionVO::kNone;
    if (type == BVMissionVO::kHelpDigest || type == BVMissionVO::kHelpServe) mission.target = 3;
    if (type == BVMissionVO::kBuyCustomers) mission.target = 1;
}

}  // namespace

void BVGameModel::loadMission() {
    mission = {};
    // A positive result means the hour of the last draw still runs, so the stored type is
    // restored. On 0 missionRefresh has just drawn and assigned a mission itself.
    if (missionRefresh() > 0) assign(mission, saturated(getExtValue(ext::kMission, kMissionType)));
}

int BVGameModel::missionRefresh() {
    const std::tm drawn = localCalendar(getExtValue(ext::kMission, kDrawnAt));
    const std::tm now = localCalendar(gameTime());
    // Drawn at 14:50 and asked at 14:55, the answer is 5 minutes; asked at 15:00, the hour differs
    // and a new mission is drawn. The minutes returned lie between 1 and 60, which leaves 0 free
    // to mean a fresh draw.
    if (drawn.tm_year >= now.tm_year && drawn.tm_yday >= now.tm_yday && drawn.tm_hour >= now.tm_hour) {
        return 60 - now.tm_min;
    }

    assign(mission, getRandomInt(BVMissionVO::kHelpDigest, BVMissionVO::kBuyCustomers));
    getExtData(ext::kMission)->setValFor(kDrawnAt, gameTime());
    setExtValue(ext::kMission, kMissionType, mission.type);
    emit(N_MODEL_MISSION_NEW);
    return 0;
}

void BVGameModel::advanceMission(BVMissionVO::Type type) {
    if (mission.type == type) ++mission.progress;
}

bool BVGameModel::missionComplete() {
    if (mission.type == BVMissionVO::kNone || mission.progress < mission.target) return false;
    // The time of the draw stays as it is, so no new mission comes before the next clock hour, not
    // even after a reload.
    setExtValue(ext::kMission, kMissionType, BVMissionVO::kNone);
    mission = {};
    emit(N_MODEL_MISSION_COMPLETE, kMissionRenqi);
    return true;
}

std::string BVGameModel::missionFetchStatus() {
    // Completion must be settled before the refresh, which could otherwise put a new type over a
    // finished mission.
    const bool completed = missionComplete();
    const int minutesLeft = missionRefresh();
    if (completed) return tr("任务完成，这是你的奖励");
    if (mission.type != BVMissionVO::kNone) return mission.getMissionMsg();
    return tr("暂时没有任务,%d分钟", minutesLeft);
}

bool BVGameModel::doesOwnNpc(const std::string& name) const {
    return isNpcTryingValid(name) || getExtValue(ext::kStaffOwned, name) == 1;
}

void BVGameModel::activeNpc(const std::string& name) {
    setExtValue(ext::kStaffOwned, name, 1);
    emit(N_BUFF_NPC_ACTIVE, name);
}

bool BVGameModel::isNpcTryingValid(const std::string& name) const {
    const std::int64_t start = getExtValue(ext::kGameLengthAndTrials, kTrialStart + name);
    // A start of 0 means that no trial was ever begun.
    return start != 0 && gameTime() - start < kSecondsPerDay;
}

bool BVGameModel::isNpcTryingOnly(const std::string& name) const {
    return isNpcTryingValid(name) && getExtValue(ext::kStaffOwned, name) != 1;
}

bool BVGameModel::haveNpcTryChance(const std::string& name) const {
    return getExtValue(ext::kGameLengthAndTrials, kTrialsTaken + name) <= 0 && !isNpcTryingValid(name);
}

void BVGameModel::tryNpc(const std::string& name) {
    getExtData(ext::kGameLengthAndTrials)->setValFor(kTrialStart + name, gameTime());
    // The count outlives the trial's day, so haveNpcTryChance keeps refusing a second one.
    addExtValue(ext::kGameLengthAndTrials, kTrialsTaken + name, 1);
}

void BVGameModel::loadCustomerUnlocked() {
    for (const BVCustomerVO* customer : customers) {
        // Walks down from the present kind one id at a time until levelOf gives 0, so the lower
        // levels count as unlocked too.
        for (int id = customer->detailedId; levelOf(id) > 0; --id) setCustomerUnlocked(id, false);
    }
}

bool BVGameModel::hasCustomerUnlocked(int detailedId) const {
    return getExtValue(ext::kCustomersUnlocked, std::to_string(detailedId)) > 0;
}
