// The daily mini-tasks: up to four run at a time and ten are handed out in a day. BVTaskModel.cpp keeps the list and
// BVTaskModelKinds.cpp knows how each kind starts, counts and ends.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "features/TaskVO.h"

class BVTaskModel {
public:
    static BVTaskModel* getInstance();
    static std::vector<MiniTaskDetailVO> loadTable();

    // Until then no task is handed out, and progress is ignored.
    void startArragementTasks();
    void refreshTaskStatusManully();

    std::vector<TaskVO> getMiniTaskRunningList() const;
    std::string getTaskDescription(const std::string& key, int required, int count) const;
    // Takes the task off the list and out of the save; the next refresh replaces it. The caller pays the reward, and
    // only when this answers true.
    bool confirmFinishMiniTask(const std::string& key);
    void pushToHardDrive();

    // Progress of a kind that is not running is lost.
    void addTaskCountByKey(const std::string& key, int amount);
    void setTaskCountByKey(const std::string& key, int count);
    void recurit_customer(int count, int detailedId);
    void statifySpecificCustomer(int count, int detailedId);
    void shareScreen() { screenShared_ = true; }

private:
    BVTaskModel() = default;

    void refreshTasks();
    void loadRunningMiniTasks();
    void readMiniTaskVOByIndex(int index);
    void saveRunningList();

    void refreshTaskStatus();
    bool checkIfNeedsGenerateMiniTask() const;
    bool generateMiniTask();
    const MiniTaskDetailVO* rowOf(const std::string& key) const;
    TaskVO* runningTask(const std::string& key);

    static bool canStart(const std::string& key);
    static void loadProgress(TaskVO& task);
    static std::string getTargetResId(const TaskVO& task);
    void start(TaskVO& task);
    bool isFinished(const TaskVO& task);
    void countIfTarget(const std::string& key, int count, int detailedId);

    std::vector<MiniTaskDetailVO> rows_;
    std::vector<TaskVO> running_;
    std::set<std::string> justClaimed_;  // kinds that the next refresh does not hand out again
    bool screenShared_ = false;
    bool active_ = false;
};
