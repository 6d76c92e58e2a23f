/*
 * Checks how the small daily tasks are drawn, paid, stored and claimed, and that a task can be
 * finished by the action that suits its kind. Tests set values through script lines or the model,
 * let the task model refresh, and then read its running list or the stored rows. The last suite is
 * driven by a table: it stores a single task of one kind with a goal of 1, plays that kind's
 * action and expects the task to be finished.
 */
#include <set>

#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "features/BVTaskModel.h"
#include "features/BVTurboMode.h"
#include "model/DataRow.h"
#include "tests/features/RunningGame.h"
#include "tests/playtest/Screen.h"

namespace {

using playtest::Driver;
using Keys = std::set<std::string>;

constexpr int kDay = 86400;

BVTaskModel& tasks() {
    return *BVTaskModel::getInstance();
}

BVGameModel& restaurant() {
    return *BVGameModel::getInstance();
}

Keys runningKeys() {
    Keys keys;
    for (const TaskVO& task : tasks().getMiniTaskRunningList()) keys.insert(task.key);
    return keys;
}

Keys claimAll() {
    // A copy, because claiming changes the running list. The refresh afterwards brings in the next
    // batch.
    const Keys claimed = runningKeys();
    for (const std::string& key : claimed) EXPECT_TRUE(tasks().confirmFinishMiniTask(key));
    tasks().refreshTaskStatusManully();
    return claimed;
}

// The day's last task, as an earlier run would have stored it.
std::string storedTask(int rowId, int required) {
    // A count of 10 is the day's full 4 + 4 + 2, so nothing new is drawn and the stored task is
    // alone in the list, where tests read it at index 0.
    return stage::format(
        "given ext 21 nextRefreshTime 20250603\ngiven ext 19 MINI_TASK_GENERATED_COUNT 10\n"
        "given ext 19 RUNNING_MINI_TASK_NUM 1\ngiven ext 19 MT_0 %d\ngiven ext 19 MT_RQN_0 %d\n",
        rowId, required);
}

class Tasks : public RunningGame {};

TEST_F(Tasks, ComeAsFourFourAndTwoAndStartAfreshTheNextDay) {
    enter();
    game.wait(3);
    for (const std::size_t expected : {4, 4, 2}) {
        EXPECT_EQ(runningKeys().size(), expected);
        // claimAll has already refreshed, so runningKeys gives the next batch here, which must not
        // repeat a task just claimed.
        for (const std::string& claimed : claimAll()) EXPECT_FALSE(runningKeys().contains(claimed));
    }
    game.wait(4);
    EXPECT_EQ(runningKeys().size(), 0);

    game.away(kDay);
    game.wait(4);
    EXPECT_EQ(runningKeys().size(), 4);
    EXPECT_EQ(storedValue(ext::kMiniTasks, "MINI_TASK_GENERATED_COUNT"), 4);
}

TEST_F(Tasks, EveryKindThatSuitsTheRestaurantIsDrawnWithAGoalARewardAndAText) {
    enter();
    Keys seen;
    for (int round = 0; round < 40; ++round) {
        // Setting the refresh time to 0 makes the next refresh draw again, so the rounds can bring
        // up different kinds.
        model().setExtValue(ext::kMiniTaskRefresh, "nextRefreshTime", 0);
        tasks().refreshTaskStatusManully();
        for (const TaskVO& task : tasks().getMiniTaskRunningList()) {
            SCOPED_TRACE(task.key);
            seen.insert(task.key);
            EXPECT_GE(task.required, 1);
            EXPECT_EQ(task.rewardType, TaskVO::kCash) << "the warehouse is locked";
            EXPECT_GE(task.rewardNumber, 100);
            EXPECT_EQ(task.hasTarget, !task.targetName.empty());
            EXPECT_THAT(tasks().getTaskDescription(task.key, 5, 2),
                        testing::HasSubstr(task.key == "share_screenshot" ? "Share" : "(2/5)"));
        }
    }
    EXPECT_EQ(seen.size(), 16);
    EXPECT_FALSE(seen.contains("have_num_of_certain_sauce"));
}

TEST_F(Tasks, WithAWarehouseSomePayInSauceOfTheTopLevel) {
    enter("given ext 12 EXT_KEY_LOCKED 0");
    std::set<int> sauces;
    for (int round = 0; round < 30; ++round) {
        model().setExtValue(ext::kMiniTaskRefresh, "nextRefreshTime", 0);
        tasks().refreshTaskStatusManully();
        for (const TaskVO& task : tasks().getMiniTaskRunningList()) {
            sauces.insert(task.rewardSauce);
            EXPECT_GT(task.rewardNumber, 0) << task.key;
            EXPECT_EQ(task.rewardType == TaskVO::kCash,
                      model().getSauceResIdByMachineDetailId(task.rewardSauce).empty());
        }
    }
    // A task paid in cash carries sauce 0. The other ids end in 5, the top level, one for each of
    // five sauces.
    EXPECT_THAT(sauces, testing::ElementsAre(0, 100005, 200005, 300005, 400005, 500005));
}

TEST_F(Tasks, AStoredTaskGoesOnAndItsClaimIsStoredAtOnce) {
    enter(storedTask(2, 50) +
          "given ext 20 use_green_essence_COUNT 30\ngiven ext 19 MT_RWT_0 1\ngiven ext 19 MT__SAUCE_ID0 30005\n"
          "given renqi 25");
    EXPECT_EQ(tasks().getMiniTaskRunningList().at(0).rewardSauce, 300005);
    int announcements = 0;
    listeners.on(N_MODEL_TASK_FINISHED, [&] { ++announcements; });

    model().payRenqi(25);
    // 30 stored and 25 paid make 55, past the goal of 50, and the stored progress is not cut to
    // the goal.
    EXPECT_EQ(storedValue(ext::kMiniTaskProgress, "use_green_essence_COUNT"), 55);
    game.wait(6);
    EXPECT_EQ(announcements, 2);

    EXPECT_TRUE(tasks().confirmFinishMiniTask("use_green_essence"));
    // The stored count drops to 0 without a refresh or a wait, and a second claim is refused.
    EXPECT_EQ(storedValue(ext::kMiniTasks, "RUNNING_MINI_TASK_NUM"), 0);
    EXPECT_FALSE(tasks().confirmFinishMiniTask("use_green_essence"));
}

BVCustomerVO* recruit(int detailedId, int vipType = vip::kNone) {
    // The entry lives only for this call, so customerBuy must not keep its address.
    BVCustomerResVO entry{.detailed = restaurant().tables.customerKind(detailedId), .vipType = vipType};
    return restaurant().customerBuy(&entry, false);
}

BVFoodMachineVO* upgradedMachine() {
    BVFoodMachineVO* machine = restaurant().getMachineBySlotId(0, 0);
    // The upgrade is only begun here. The callers finish it, one with an instant finish event and
    // one by confirming.
    restaurant().machineUpgrade(machine);
    return machine;
}

void stockSauce() {
    restaurant().addSauceToWareHouseHard(restaurant().getSauceResIdByMachineDetailId(100001), 1);
}

// One row of the table below. The key has to match taskDescKey in task.plist and also names the
// test, the givens run before the restaurant is entered, and the action has to finish a task whose
// goal is 1.
struct Kind {
    std::string key;
    std::function<void(Driver&)> action;
    std::string givens = "";
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.key;
}

std::function<void(Driver&)> play(std::string script) {
    // The script is captured by value because the function stays in the table long after the
    // argument is gone.
    return [script](Driver& game) { game.run(script); };
}

stage::Label* labelSaying(const std::string& key) {
    for (stage::Label* label : playtest::shown<stage::Label>()) {
        if (label->text() == playtest::textOrKey(key)) return label;
    }
    // Throwing instead of returning null lets the caller dereference the result at once.
    throw playtest::Failure("no label says " + key);
}

// Built before a test starts, when no game exists, so the actions fetch the restaurant as they run
// instead of holding a pointer to it.
const Kind kKinds[] = {
    {"recruit_customers", [](Driver&) { recruit(2001); }},
    {"recruit_specific_customers", [](Driver&) { recruit(1001); }, "given customer 1001"},
    {"recuit_elite_customers", [](Driver&) { recruit(1001, vip::kCheaperSlots); }},
    {"having_specific_type_of_cusomers", [](Driver&) { recruit(1003); }, "given customer 2001"},
    {"use_green_essence", [](Driver&) { restaurant().payRenqi(1); }},
    {"expel_customers", [](Driver&) { restaurant().customerSellInPopulation(recruit(2001)); }},
    {"satisfy_customers", [](Driver&) { restaurant().customerExplode(recruit(2005)); }},
    {"satisfy_specific_customers", [](Driver&) { restaurant().customerExplode(recruit(1005)); }},
    {"trigger_happy_mode", [](Driver&) { BVTurboMode::getInstance()->launchTurbo(); }},
    {"speed_up_machine_upgrade", [](Driver&) { emit(N_UI_INSTANT_FINISH_MACHINE, upgradedMachine()->id); }},
    {"upgrade_food_machines", [](Driver&) { restaurant().machineFinishConfirm(upgradedMachine()); }},
    {"have_num_of_certain_sauce", [](Driver&) { stockSauce(); },
     "given ext 20 have_num_of_certain_sauce_CUSTOMER_ID 100001"},
    {"consume_sauces",
     [](Driver&) {
         stockSauce();
         restaurant().removeSauceFromWareHouse(restaurant().wareHouse.stacks.at(0).uniqueID, 1);
     }},
    {"share_screenshot", play("tap-frame share\nwait 11")},
    {"speed_up_sauce_production",
     play("tap-object VWFoodMachine 2\nwait 1\ntap-text 加速生产2x\nwait 1\ntap-text 确定按钮"),
     "given ext 12 EXT_KEY_LOCKED 0\ngiven machine -1 0 100001"},
    {"speed_up_customer_service",
     [](Driver& game) {
         game.run("tap-object VWCheckout");
         game.waitUntil([] { return bool(restaurant().getLine(0)->orderClock); }, 60);
         game.run("wait 0.5\ntap-text 加速按钮\nwait 6");
     },
     "given customer 1001"},
    {"help_customers_degiest",
     [](Driver& game) {
         game.waitUntil([] { return restaurant().customers.at(0)->mood == CustomerMood::Fed; }, 90);
         game.run("tap-object VWCustomer\nwait 1");
         const stage::Vec2 help = playtest::aimAt(*labelSaying("助消化按钮"));
         game.hold(help, 5);
         game.wait(30);
     },
     "given customer 1001"},
};

class TaskKind : public RunningGame, public testing::WithParamInterface<Kind> {
protected:
    static bool isFinished() {
        // Refreshes before reading, so the answer takes in what the action has just done. at(0)
        // throws if the list is empty.
        tasks().refreshTaskStatusManully();
        return tasks().getMiniTaskRunningList().at(0).finished;
    }

    static int rowId() {
        for (const DataRow& row : DataRow::readAll("task.plist", DataRow::Reading::Strict)) {
            if (row.text("taskDescKey") == GetParam().key) return row.integer("id");
        }
        return -1;
    }
};

TEST_P(TaskKind, IsFinishedByItsAction) {
    game.run("given consent\nwait 0.1");
    enter(storedTask(rowId(), 1) + "given cash 1000000\ngiven renqi 100\n" + GetParam().givens);
    // Without this check, a task that counted as finished from the start would pass whatever the
    // action did.
    ASSERT_FALSE(isFinished());
    GetParam().action(game);
    EXPECT_TRUE(isFinished());
}

// The test names come from PrintTo, so the keys must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskKind, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
