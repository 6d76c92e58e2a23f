// The kinds of mini-task. Most just count reports; the five named here have a target or a test of their own.
#include <algorithm>

#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

constexpr const char* kRecruitKind = "recruit_specific_customers";
constexpr const char* kSatisfyKind = "satisfy_specific_customers";
constexpr const char* kHaveKind = "having_specific_type_of_cusomers";
constexpr const char* kHaveSauce = "have_num_of_certain_sauce";
constexpr const char* kShareScreenshot = "share_screenshot";

// These two stand in when the progress record holds no target for the task.
constexpr int kDefaultCustomer = 1001;
constexpr int kDefaultSauce = 10001;

bool targetsCustomers(const std::string& key) {
    return key == kRecruitKind || key == kSatisfyKind || key == kHaveKind;
}

// Progress is keyed by kind and not by place in the list, so it still fits when a claim moves
// later tasks forward.
std::string countKey(const TaskVO& task) {
    return task.key + "_COUNT";
}

// The same suffix serves the sauce task, where the value is the id of a machine.
std::string targetKey(const TaskVO& task) {
    return task.key + "_CUSTOMER_ID";
}

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// Both ids go through kindOf, so customers match by kind and need not have the very id of the
// target.
int customersOfKind(int detailedId) {
    return static_cast<int>(std::ranges::count_if(model().customers, [detailedId](const BVCustomerVO* customer) {
        return kindOf(customer->detailedId) == kindOf(detailedId);
    }));
}

// One sauce may lie in several stacks, and their counts add up: 5 and 3 make 8.
int stockOfSauce(int machineId) {
    const std::string sauce = model().getSauceResIdByMachineDetailId(machineId);
    int stock = 0;
    for (const SauceStackVO& stack : model().wareHouse.stacks) {
        if (stack.foodResID == sauce) stock += stack.count;
    }
    return stock;
}

}  // namespace

// Guards start, which picks from the customer list and needs at least one entry there.
bool BVTaskModel::canStart(const std::string& key) {
    if (targetsCustomers(key)) return !model().getAttractedNormalCustomerList().empty();
    return key != kHaveSauce || model().ifContainsSauceMachine();
}

void BVTaskModel::start(TaskVO& task) {
    BVExtVO* progress = model().getExtData(ext::kMiniTaskProgress);
    // The record may still hold the count of an earlier task of this kind, so it goes back to 0
    // before loadProgress reads it.
    progress->setValFor(countKey(task), 0);
    if (targetsCustomers(task.key)) {
        progress->setValFor(targetKey(task), pickOne(model().getAttractedNormalCustomerList())->id);
    } else if (task.key == kHaveSauce) {
        progress->setValFor(targetKey(task), model().getSauceProductionTarget());
    } else if (task.key == kShareScreenshot) {
        // A screenshot shared before the task began does not count towards it.
        screenShared_ = false;
    }
    loadProgress(task);
}

// Serves new and restored tasks alike, so both take count and target from the progress record.
void BVTaskModel::loadProgress(TaskVO& task) {
    const BVExtVO* progress = model().getExtData(ext::kMiniTaskProgress);
    task.count = saturated(progress->getValFor(countKey(task)));
    if (targetsCustomers(task.key)) task.target = saturated(progress->getValFor(targetKey(task), kDefaultCustomer));
    if (task.key == kHaveSauce) task.target = saturated(progress->getValFor(targetKey(task), kDefaultSauce));
    task.hasTarget = targetsCustomers(task.key) || task.key == kHaveSauce || task.key == kShareScreenshot;
}

std::string BVTaskModel::getTargetResId(const TaskVO& task) {
    if (task.key == kShareScreenshot) return "share";
    if (task.key == kHaveSauce) return model().getSauceResIdByMachineDetailId(task.target);
    const BVDetailedCustomerVO* kind = model().tables.customerKind(task.target);
    return kind ? kind->resId : "";
}

// Two kinds are measured here instead of being reported. setTaskCountByKey finds the same element
// of running_ that the argument refers to, so the comparison at the end sees the fresh count.
bool BVTaskModel::isFinished(const TaskVO& task) {
    if (task.key == kShareScreenshot) return screenShared_;
    if (task.key == kHaveKind) setTaskCountByKey(task.key, customersOfKind(task.target));
    if (task.key == kHaveSauce) setTaskCountByKey(task.key, stockOfSauce(task.target));
    return task.count >= task.required;
}

void BVTaskModel::setTaskCountByKey(const std::string& key, int count) {
    TaskVO* task = runningTask(key);
    // An unchanged count is not stored again, which matters because isFinished measures at every
    // check.
    if (!task || task->count == count) return;
    task->count = count;
    model().setExtValue(ext::kMiniTaskProgress, countKey(*task), count);
}

void BVTaskModel::addTaskCountByKey(const std::string& key, int amount) {
    // The sum is made in 64 bits and then saturated, so a large amount cannot overflow the count.
    if (const TaskVO* task = runningTask(key)) setTaskCountByKey(key, saturated(std::int64_t{task->count} + amount));
}

void BVTaskModel::countIfTarget(const std::string& key, int count, int detailedId) {
    const TaskVO* task = runningTask(key);
    // The exact id has to match here, unlike in customersOfKind.
    if (task && task->target == detailedId) addTaskCountByKey(key, count);
}

void BVTaskModel::recurit_customer(int count, int detailedId) {
    countIfTarget(kRecruitKind, count, detailedId);
}

void BVTaskModel::statifySpecificCustomer(int count, int detailedId) {
    countIfTarget(kSatisfyKind, count, detailedId);
}
