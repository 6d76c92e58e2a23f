// The pace of the game: a greedy player with the real model and the shipped tables. It is a quick estimate
// for whoever tunes them; the playthrough measures the real game.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "features/BVTimeModel.h"
#include "tests/data/DiningRoom.h"
#include "tests/data/SimulatedPlayer.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;
constexpr int kFirstSitting = 25 * kMinute;
constexpr int kDailyVisit = 5 * kMinute;
constexpr int kReadingTheWelcome = kMinute;
constexpr int kSecondsPerDecision = 8;
// Its three rewards, and the pocket money brought home from the first day trip.
constexpr int kTutorialGifts = 1000 + 1400 + 2300 + 10000;

class Balance : public testing::Test {
protected:
    Balance() {
        model.loadDetailedData();
        model.loadResturantData();
        model.loadLineSlots();
        model.loadMachineList();
        model.setCash(model.cash + kTutorialGifts);
    }

    void passTime(int seconds) {
        elapsed += seconds;
        model.getExtData(ext::kGameClock)->setValFor("ticks", now());
        BVTimeModel::getInstance()->setLocalTimeTicksFromHardDrive();
    }

    void play(int seconds) {
        // One write to the disk for the sitting instead of thousands.
        UTSaveGame::Transaction sitting(model);
        for (int second = 0; second < seconds; ++second) {
            passTime(1);
            room.runOneSecond(now());
            if (second % kSecondsPerDecision == 0) player.manage(now());
            if (room.ordersPaid() == 0) firstPayment = elapsed + 1;
            levelReached.try_emplace(model.level, elapsed);
        }
        model.saveDayTime();
        room.close();
        ASSERT_TRUE(sitting.commit());
    }

    void comeBackOnDay(int day) {
        passTime((day - 1) * kDay - elapsed);
        model.calcOfflineEarns();
        model.setCash(model.cash + model.offline.offlineIncome);
    }

    void printDay(int day) const {
        fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} |\n", day, model.level, model.getLineCount(),
                   model.machines.size(), model.getMachineLevelCount(), model.getCustomerNum(),
                   model.offline.offlineIncome, model.cash);
    }

    int now() const { return support::kStartTime + elapsed; }

    support::Sandbox sandbox;
    support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    DiningRoom room{model};
    SimulatedPlayer player;

    int elapsed = 0;
    int firstPayment = 0;
    std::map<int, int> levelReached;
};

TEST_F(Balance, AGreedyPlayerKeepsTheIntendedPace) {
    constexpr int kLastDay = 16;
    passTime(kReadingTheWelcome);
    play(kFirstSitting);
    fmt::print("| day | level | lines | machines | machine levels | customers | earned while away | cash |\n");
    printDay(1);
    for (int day = 2; day <= kLastDay && model.level < 5; ++day) {
        comeBackOnDay(day);
        EXPECT_GT(model.offline.offlineIncome, 0) << "day " << day;
        play(kDailyVisit);
        printDay(day);
    }
    fmt::print("first payment after {} s, level 2 after {} s\n", firstPayment, levelReached[2]);

    EXPECT_LE(firstPayment, 3 * kMinute);
    EXPECT_THAT(levelReached[2], AllOf(Ge(10 * kMinute), Le(20 * kMinute)));
    EXPECT_THAT(levelReached[5], AllOf(Ge(10 * kDay), Le(kLastDay * kDay)));
}

// The booth is free, so whichever machine the opening cash goes on must pay its way alone.
TEST_F(Balance, EveryFoodMachineAttractsSomebodyByItself) {
    for (const BVDetailedFoodMachineVO* machine : model.getDMachineListForSetup()) {
        if (isSauceMachineId(machine->id)) continue;
        const auto wantsOnlyThis = [&](const auto& customer) {
            return customer.second.level == 1 && customer.second.reqs == std::array{machine->id, 0, 0, 0, 0};
        };
        EXPECT_TRUE(std::ranges::any_of(model.tables.customerKinds, wantsOnlyThis)) << machine->resId;
    }
}

}  // namespace
