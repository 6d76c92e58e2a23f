/*
 * Keeps the list of running mini-tasks and mirrors it in two records of the save, kMiniTasks for
 * the tasks and kMiniTaskProgress for their counts and targets. Once started, a repeating check
 * empties the list when the stored refresh date is reached, marks finished tasks and fills free
 * places while the daily allowance lasts. A claim removes a task and rewrites the list. The table
 * must be loaded before tasks are read or generated, since a stored task holds the id of its row
 * and takes its key from there.
 */
#include "features/BVTaskModel.h"

#include <algorithm>

#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "model/DataRow.h"
#include "model/ModelSupport.h"

namespace {

constexpr const char* kChecker = "TASK_SYSTEM_CHECKER";
constexpr float kCheckInterval = 3;
constexpr std::size_t kMaxRunning = 4;
constexpr int kMaxPerDay = 10;
constexpr int kSauceKinds = 5;

constexpr const char* kRunningCount = "RUNNING_MINI_TASK_NUM";
constexpr const char* kGeneratedCount = "MINI_TASK_GENERATED_COUNT";
constexpr const char* kNextRefreshDate = "nextRefreshTime";

// The fields of a stored task.
constexpr const char* kRowId = "";
constexpr const char* kRewardType = "RWT_";
constexpr const char* kRewardNumber = "RWN_";
constexpr const char* kRequired = "RQN_";
constexpr const char* kRewardSauce = "_SAUCE_ID";

// The index is the task's place in the list, so kRewardType at index 2 becomes MT_RWT_2.
std::string keyOf(const char* field, int index) {
    return stage::format("%s%s%d", "MT_", field, index);
}

constexpr int sauceIdOf(int type, int level) {
    return type * kFirstSauceMachineId + level;
}

// Early saves counted sauce types in ten thousands.
int withTodaysNumbering(int sauce) {
    constexpr int kOldStep = 10000;
    // Anything below the lowest id of the present numbering is split in the old steps: 20003 gives
    // type 2 and level 3, which sauceIdOf joins again. Higher ids pass unchanged.
    return sauce < sauceIdOf(1, 1) ? sauceIdOf(sauce / kOldStep, sauce % kOldStep) : sauce;
}

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

int baseOf(const MiniTaskDetailVO& row) {
    if (row.relatedKey == "level") return model().level;
    return row.relatedKey == "population" ? model().getCustomerCapacity() : 1;
}

TaskVO drawTask(const MiniTaskDetailVO& row) {
    const float factor = stage::randomReal(row.factorMin, row.factorMax);
    // The cast drops the fraction: a factor of 2.5 on a base of 7 asks for 17.
    TaskVO task{.key = row.key, .required = static_cast<int>(factor * static_cast<float>(baseOf(row)))};
    // Sauce needs a row that allows it, an unlocked warehouse and a lucky draw; otherwise the task
    // keeps its default of cash.
    if (row.sauceFactor != 0 && model().isWareHouseUnlocked() && stage::randomInt(0, 1) == 1) {
        task.rewardType = TaskVO::kSauce;
        task.rewardSauce = sauceIdOf(stage::randomInt(1, kSauceKinds), kTopLevel);
    }
    // The reward grows with the requirement: 17 at a rewardFactor of 20 pays 340. The reward type
    // must be settled by now, because it selects the factor.
    task.rewardNumber = task.required * (task.rewardType == TaskVO::kSauce ? row.sauceFactor : row.rewardFactor);
    return task;
}

}  // namespace

BVTaskModel* BVTaskModel::getInstance() {
    static auto* instance = new BVTaskModel;
    return instance;
}

void BVTaskModel::startArragementTasks() {
    // Not at creation: a report of progress may create this model before the save has been read.
    if (!std::exchange(active_, true)) {
        rows_ = loadTable();
        // Runs before loading, so that tasks from a day that has passed are wiped rather than read
        // back.
        refreshTasks();
        loadRunningMiniTasks();
    }
    stage::scheduler().every(this, kChecker, kCheckInterval, [this] { refreshTaskStatus(); });
}

void BVTaskModel::refreshTaskStatusManully() {
    // startArragementTasks registers the check on every call, so the old one is removed first. The
    // direct refresh afterwards saves waiting for the first interval.
    stage::scheduler().cancel(this, kChecker);
    startArragementTasks();
    refreshTaskStatus();
}

std::vector<MiniTaskDetailVO> BVTaskModel::loadTable() {
    std::vector<MiniTaskDetailVO> rows;
    for (const DataRow& row : DataRow::readAll("task.plist", DataRow::Reading::Lenient)) {
        rows.push_back({.id = row.integer("id"),
                        .key = row.text("taskDescKey"),
                        .factorMin = row.real("factorMin"),
                        .factorMax = row.real("factorMax"),
                        .relatedKey = row.text("relatedKey"),
                        .rewardFactor = row.integer("rewardFactor"),
                        .sauceFactor = row.integer("sauceFactor"),
                        .dailyFactor = row.integer("dailyFactor"),
                        .dailyRewardFactor = row.real("dailyRewardFactor")});
    }
    return rows;
}

// The pointer leads into rows_, which is filled once, on activation. Before that every key is
// unknown and the answer is null.
const MiniTaskDetailVO* BVTaskModel::rowOf(const std::string& key) const {
    const auto row = std::ranges::find(rows_, key, &MiniTaskDetailVO::key);
    return row == rows_.end() ? nullptr : &*row;
}

// The pointer leads into running_ and must not be kept across a push or an erase.
TaskVO* BVTaskModel::runningTask(const std::string& key) {
    const auto task = std::ranges::find(running_, key, &TaskVO::key);
    return task == running_.end() ? nullptr : &*task;
}

void BVTaskModel::refreshTasks() {
    // Runs with every check, so a change of day is noticed while the game is open.
    if (BVGameModel::getDate() < model().getExtValue(ext::kMiniTaskRefresh, kNextRefreshDate)) return;

    UTSaveGame::Transaction transaction(model());
    running_.clear();
    // This record also holds the count of generated tasks, so clearing it gives the new day its
    // full allowance.
    model().getExtData(ext::kMiniTasks)->clear();
    model().getExtData(ext::kMiniTaskProgress)->clear();
    model().setExtValue(ext::kMiniTaskRefresh, kNextRefreshDate, BVGameModel::getNextDay());
    pushToHardDrive();
    transaction.commit();
}

void BVTaskModel::loadRunningMiniTasks() {
    // The cap keeps a larger stored count from filling the list beyond its limit.
    const int count = std::min<int>(saturated(model().getExtValue(ext::kMiniTasks, kRunningCount)), kMaxRunning);
    for (int index = 0; index < count; ++index) readMiniTaskVOByIndex(index);
}

void BVTaskModel::readMiniTaskVOByIndex(int index) {
    const auto stored = [index](const char* field) {
        return static_cast<int>(model().getExtValue(ext::kMiniTasks, keyOf(field, index)));
    };
    const auto row = std::ranges::find(rows_, stored(kRowId), &MiniTaskDetailVO::id);
    // A stored task whose row has left the table is skipped, and its place can be filled by the
    // next check.
    if (row == rows_.end()) return;

    TaskVO task{.key = row->key, .required = stored(kRequired), .rewardNumber = stored(kRewardNumber)};
    if (stored(kRewardType) == TaskVO::kSauce) {
        task.rewardType = TaskVO::kSauce;
        task.rewardSauce = withTodaysNumbering(stored(kRewardSauce));
    }
    loadProgress(task);
    running_.push_back(task);
}

void BVTaskModel::saveRunningList() {
    BVExtVO* record = model().getExtData(ext::kMiniTasks);
    // The day's count shares the record with the list. It is carried over the clear, which is
    // there to remove the fields of a formerly longer list.
    const int generated = saturated(record->getValFor(kGeneratedCount));
    record->clear();
    record->setValFor(kGeneratedCount, generated);
    record->setValFor(kRunningCount, static_cast<int>(running_.size()));
    for (int index = 0; const TaskVO& task : running_) {
        // Not null here, since running tasks are built from rows of the same table.
        record->setValFor(keyOf(kRowId, index), rowOf(task.key)->id);
        record->setValFor(keyOf(kRewardType, index), task.rewardType);
        record->setValFor(keyOf(kRewardNumber, index), task.rewardNumber);
        record->setValFor(keyOf(kRequired, index), task.required);
        record->setValFor(keyOf(kRewardSauce, index), task.rewardSauce);
        ++index;
    }
    pushToHardDrive();
}

void BVTaskModel::pushToHardDrive() {
    // Tasks and progress go out in one transaction, as neither is complete without the other.
    // refreshTasks calls this inside a transaction of its own.
    UTSaveGame::Transaction transaction(model());
    model().modifyExtData(model().getExtData(ext::kMiniTasks));
    model().modifyExtData(model().getExtData(ext::kMiniTaskProgress));
    transaction.commit();
}

void BVTaskModel::refreshTaskStatus() {
    refreshTasks();

    int finished = 0;
    for (TaskVO& task : running_) {
        // Once set, finished stays set: a task that asked for a stock of sauce is still finished
        // after the stock falls.
        task.finished = task.finished || isFinished(task);
        if (task.finished) ++finished;
    }

    bool generated = false;
    while (checkIfNeedsGenerateMiniTask() && generateMiniTask()) generated = true;
    // Cleared only after generating, so a claimed kind sits out one round and may return in the
    // next.
    justClaimed_.clear();
    if (generated) saveRunningList();

    // Last, since a listener may claim a task.
    for (int i = 0; i < finished; ++i) emit(N_MODEL_TASK_FINISHED);
}

bool BVTaskModel::checkIfNeedsGenerateMiniTask() const {
    return running_.size() < kMaxRunning && model().getExtValue(ext::kMiniTasks, kGeneratedCount) < kMaxPerDay;
}

bool BVTaskModel::generateMiniTask() {
    std::vector<const MiniTaskDetailVO*> candidates;
    for (const MiniTaskDetailVO& row : rows_) {
        // A kind runs at most once at a time, which lets keys identify tasks in running_ and in
        // the progress record.
        if (!runningTask(row.key) && !justClaimed_.contains(row.key) && canStart(row.key)) candidates.push_back(&row);
    }
    if (candidates.empty()) return false;

    running_.push_back(drawTask(*pickOne(candidates)));
    // Works on the stored element, not on the drawn copy, so that the target and count it loads
    // stay in the list.
    start(running_.back());
    BVExtVO* record = model().getExtData(ext::kMiniTasks);
    record->setValFor(kGeneratedCount, record->getValFor(kGeneratedCount) + 1);
    return true;
}

bool BVTaskModel::confirmFinishMiniTask(const std::string& key) {
    if (std::erase_if(running_, [&key](const TaskVO& task) { return task.key == key; }) == 0) return false;
    justClaimed_.insert(key);
    saveRunningList();
    return true;
}

std::vector<TaskVO> BVTaskModel::getMiniTaskRunningList() const {
    std::vector<TaskVO> tasks = running_;
    // The name is filled in on the copies; the tasks in running_ go without it.
    for (TaskVO& task : tasks) task.targetName = getTargetResId(task);
    return tasks;
}

std::string BVTaskModel::getTaskDescription(const std::string& key, int required, int count) const {
    if (key.empty() || !rowOf(key)) return {};
    const std::string text = tr(key);
    // The count comes first and the requirement second, so a translated text must place them in
    // that order, as in 3 of 17.
    return text.find("%d") == std::string::npos ? text : stage::format(text, count, required);
}
