/*
 * Shows the running mini-tasks as rows and settles the finished ones in a chain of animations.
 * init() builds the rows and starts miniTaskFinishedCheck(), which settles the first finished task
 * and plays its reward, its stamp and its exit. replaceTask() then drops the entry, appends a new
 * task if there is one, moves the rows up and resumes the check at the same index. The position of
 * an entry in entries_ is also its slot on the screen, so the chain carries an index and handles
 * one claim at a time.
 */
#include "panels/shop/UITaskDetailPanel.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "panels/shop/FlyingCash.h"
#include "panels/shop/UITaskLi.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr float kHeight = 429;
constexpr float kMoveSeconds = 0.5f;
constexpr float kSecondsBetweenRows = 0.2f;

BVTaskModel& taskModel() {
    return *BVTaskModel::getInstance();
}

// Slots go down in steps of 65: index 0 lies at -145, index 2 at -275.
Vec2 slotOf(std::size_t index) {
    return {-440, -145 - 65.f * index};
}

// Empty for a reward in cash, and for a machine that makes nothing.
std::string sauceOf(const TaskVO& task) {
    if (task.rewardType != TaskVO::kSauce) return {};
    return BVGameModel::getInstance()->getSauceResIdByMachineDetailId(task.rewardSauce);
}

// The task leaves the save as its reward enters it. False for one that is no longer running.
bool settle(const TaskVO& task) {
    BVGameModel& model = *BVGameModel::getInstance();
    UTSaveGame::Transaction transaction(model);
    // Confirming comes first, so a task that is refused pays nothing and the transaction is left
    // uncommitted.
    if (!taskModel().confirmFinishMiniTask(task.key)) return false;
    if (task.rewardType == TaskVO::kCash) model.promiseCash(task.rewardNumber);
    // A sauce reward that resolves to no name adds nothing, yet the task is still taken off and
    // committed.
    if (const std::string sauce = sauceOf(task); !sauce.empty())
        model.addSauceToWareHouseHard(sauce, task.rewardNumber);
    transaction.commit();
    return true;
}

// For these two keys the target name is itself a frame name; for the others the frame is looked up
// from it.
std::string targetFrameOf(const TaskVO& task) {
    const bool isFrame = task.key == "have_num_of_certain_sauce" || task.key == "share_screenshot";
    return isFrame ? task.targetName : BVResUtil::getBodyInitFrameName(task.targetName);
}

}  // namespace

bool UITaskDetailPanel::init() {
    if (!UIPanelBase::init(962, kHeight)) return false;
    // Stays set until onRemoveFromStack() clears it.
    UIMain::getInstance()->taskPanelOpen = true;
    // Must precede initializeMiniTasks(), because each entry keeps its own copy of the task,
    // including whether it is finished.
    taskModel().refreshTaskStatusManully();

    setTitle("task_panel_title");
    addFrame({.box = {0, -245, 910, 319}, .anchor = anchor::kCentre});
    addLabel({.key = "mini_task_section_title",
              .size = 35,
              .box = {0, -94, 922, 48},
              .anchor = anchor::kTop,
              .color = palette::kTaskDone,
              .bold = true});
    initializeMiniTasks();
    miniTaskFinishedCheck(0);
    return true;
}

void UITaskDetailPanel::onRemoveFromStack() {
    UIMain::getInstance()->taskPanelOpen = false;
}

void UITaskDetailPanel::initializeMiniTasks() {
    for (const TaskVO& task : taskModel().getMiniTaskRunningList()) addRow(task);
    if (entries_.empty()) showNoMiniTaskTitle();
}

UITaskLi* UITaskDetailPanel::getTaskLi(const TaskVO& task) {
    auto* row = make_auto<UITaskLi>();
    row->setContent(taskModel().getTaskDescription(task.key, task.required, task.count));
    if (task.hasTarget && !task.targetName.empty()) row->setSpecificIcon(targetFrameOf(task));

    const bool paysCash = task.rewardType == TaskVO::kCash;
    const std::string icon = paysCash ? "icon_cash" : sauceOf(task);
    if (!icon.empty()) row->setReward(tr("reward") + ":", task.rewardNumber, icon);
    if (paysCash) row->setIconScale(0.5f);
    return row;
}

// Finds the first running task whose key has no row yet. replaceTask() erases the finished entry
// beforehand, so a new task with that same key still counts as new.
std::optional<TaskVO> UITaskDetailPanel::getNewTask() const {
    taskModel().refreshTaskStatusManully();
    for (const TaskVO& task : taskModel().getMiniTaskRunningList()) {
        if (std::ranges::none_of(entries_, [&](const Entry& entry) { return entry.task.key == task.key; })) return task;
    }
    return std::nullopt;
}

UITaskLi* UITaskDetailPanel::addRow(const TaskVO& task) {
    // The size is read before the entry goes in, so the first row gets slot 0 and a later one the
    // slot below the last.
    entries_.push_back({task, ui::hang(this, getTaskLi(task), slotOf(entries_.size()))});
    return entries_.back().row;
}

void UITaskDetailPanel::showNoMiniTaskTitle() {
    addLabel({.key = "no_mini_task_desc", .size = 24, .box = {0, -150, 880, 200}, .anchor = anchor::kTop});
}

// Claims at most one task per call and returns; replaceTask() calls it again once the rows have
// begun to move up. Tasks that are unfinished, or that settle() refuses, are passed over and keep
// their rows. The reward is committed before its animation starts.
void UITaskDetailPanel::miniTaskFinishedCheck(std::size_t from) {
    for (std::size_t index = from; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!entry.task.finished || !settle(entry.task)) continue;
        return claimMiniTaskReward(
            entry, [this, index] { moveTaskLi(entries_[index].row, [this, index] { replaceTask(index); }); });
    }
}

// Plays the reward and calls the completion half a second later. A reward with nothing to show
// calls it at once and leaves the row's reward as it is.
void UITaskDetailPanel::claimMiniTaskReward(const Entry& entry, Completion completion) {
    const int amount = entry.task.rewardNumber;
    // The row hangs directly from the panel, so adding the icon's place in the row gives a place
    // in the panel.
    const Vec2 start = entry.row->position() + entry.row->getRewardIconPos();
    if (entry.task.rewardType == TaskVO::kCash) {
        // The first claim begins before the panel has popped up, so this is where the icon is about to be.
        flyCash("CLAIM_REWARD_DELAY", visibleSize().centre() + Vec2{0, kHeight / 2} + start, amount, false);
        BVResUtil::playSfx("coin.mp3");
    } else if (const std::string sauce = sauceOf(entry.task); !sauce.empty()) {
        floatSauceMarker(sauce, amount, start);
    } else {
        return completion();
    }
    entry.row->hideReward();
    scheduleOnce("CLAIM_ANIMATION_DELAY", kMoveSeconds, std::move(completion));
}

void UITaskDetailPanel::floatSauceMarker(const std::string& sauce, int amount, Vec2 start) {
    Node* marker = ui::addGroup(this, start);
    ui::addSprite(marker, {.frame = sauce});
    ui::addLabel(marker, {.text = format("+%d", amount),
                          .type = BVLabel::NUMBER_FONT,
                          .box = {20, 0, 100, 40},
                          .align = HAlign::left,
                          .anchor = anchor::kLeft});
    // Lets the fade of the marker take the icon and the number with it.
    marker->setCascadeOpacity(true);
    marker->setScale(2);
    marker->run(act::sequence(
        {act::parallel({act::moveBy(kMoveSeconds, {0, 50}), act::fadeOut(kMoveSeconds)}), act::removeSelf()}));
}

// The stamp drops for 0.8 seconds while the row waits, then the row slides left and fades for 0.5.
// The completion runs before the row removes itself, so replaceTask() drops the entry while its
// row still exists.
void UITaskDetailPanel::moveTaskLi(UITaskLi* row, Completion completion) {
    constexpr float kStampSeconds = 0.8f;
    ui::addSprite(row, {.frame = "missioncompleted", .at = {850, 100}})
        ->run(act::eased(ease::bounceOut, act::moveTo(kStampSeconds, {850, -27})));
    row->run(act::sequence({act::delay(kStampSeconds),
                            act::parallel({act::moveBy(kMoveSeconds, {-100, 0}), act::fadeOut(kMoveSeconds)}),
                            act::call(std::move(completion)), act::removeSelf()}));
}

// After the erase, the following entries have moved one index down: with three rows and index 0,
// the former row 1 is now entry 0. The index therefore already names the next task to check.
void UITaskDetailPanel::replaceTask(std::size_t index) {
    entries_.erase(entries_.begin() + index);
    // The new row starts invisible in the last slot and fades in when moveTaskListUp() reaches it.
    if (const auto task = getNewTask()) addRow(*task)->setOpacity(0);
    if (entries_.empty()) return showNoMiniTaskTitle();
    moveTaskListUp(index, [this, index] { miniTaskFinishedCheck(index); });
}

void UITaskDetailPanel::moveTaskListUp(std::size_t from, Completion completion) {
    // Breaks the chain while the panel is closing: the completion is not called, so no further
    // task is settled.
    if (isRemoving) return;
    if (from >= entries_.size()) return completion();
    entries_[from].row->run(act::parallel({act::moveTo(kMoveSeconds, slotOf(from)), act::fadeTo(kMoveSeconds, 255)}));
    run(act::sequence(
        {act::delay(kSecondsBetweenRows), act::call([=, this] { moveTaskListUp(from + 1, completion); })}));
}
