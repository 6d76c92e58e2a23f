// The day's running mini-tasks. Opening it claims the finished ones, one after the other: the reward is paid, the row
// is stamped and slides out, and the rest move up. Closing it leaves those not yet begun for the next time.
#pragma once

#include <optional>
#include <vector>

#include "features/TaskVO.h"
#include "ui/UIPanelBase.h"

class UITaskLi;

class UITaskDetailPanel : public UIPanelBase {
public:
    bool init();
    void onRemoveFromStack() override;

private:
    using Completion = std::function<void()>;

    struct Entry {
        TaskVO task;
        UITaskLi* row = nullptr;
    };

    void initializeMiniTasks();
    static UITaskLi* getTaskLi(const TaskVO& task);
    UITaskLi* addRow(const TaskVO& task);
    std::optional<TaskVO> getNewTask() const;
    void showNoMiniTaskTitle();

    void miniTaskFinishedCheck(std::size_t from);
    void claimMiniTaskReward(const Entry& entry, Completion completion);
    void floatSauceMarker(const std::string& sauce, int amount, stage::Vec2 start);
    static void moveTaskLi(UITaskLi* row, Completion completion);
    void replaceTask(std::size_t index);
    void moveTaskListUp(std::size_t from, Completion completion);

    std::vector<Entry> entries_;
};
