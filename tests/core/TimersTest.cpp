/*
 * Checks timers and actions while support::wait, step and waitUntil move time on. End callbacks
 * add letters to one string, whose order shows which timers ended and when, and the returned ids
 * show how they are reused. The action cases watch the position and scale of a scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/BVTimer.h"
#include "core/CustomActions.h"
#include "core/Lifetime.h"
#include "engine/scene/Director.h"
#include "tests/support/Sandbox.h"

namespace {

class Timers : public testing::Test {
protected:
    long start(float seconds, char mark) {
        return timer.start([] {}, [this, mark] { ended += mark; }, seconds, "t");
    }

    support::Sandbox sandbox;
    BVTimer timer;
    std::string ended;
};

TEST_F(Timers, StartRunsAtOnceAndEndNeverDoes) {
    timer.start([this] { ended += "start "; }, [this] { ended += "end"; }, 0, "t");
    EXPECT_EQ(ended, "start ");
    support::wait(1);
    EXPECT_EQ(ended, "start end");
}

TEST_F(Timers, IdsAreReusedLastFreedFirst) {
    EXPECT_EQ(start(2, 'a'), 0);
    EXPECT_EQ(start(3, 'b'), 1);
    EXPECT_EQ(start(9, 'c'), 2);
    EXPECT_EQ(start(1, 'd'), 3);
    // d, a and b end after 1, 2 and 3, which frees the ids 3, 0, 1 in that order. Neither stop may
    // change this: 0 is already free, and 2 runs under a different name. New timers therefore get
    // 1, 0, 3 and then the unused 4.
    support::wait(4);
    timer.stop(0, "t");
    timer.stop(2, "another name");
    for (const long id : {1, 0, 3, 4}) EXPECT_EQ(start(1, '.'), id);

    timer.stop(4, "t");
    support::wait(9);
    EXPECT_EQ(ended, "dab...c");
}

TEST_F(Timers, AnEndMayStopItselfAndStartItsSuccessor) {
    const auto restart = [this] {
        timer.stop(0, "t");
        EXPECT_EQ(start(1, 'b'), 0);
    };
    timer.start([] {}, restart, 1, "t");
    support::wait(1.5);
    // Getting 1 shows that 0 still belongs to b: the end of the old timer must not free the id
    // that its own callback has taken again.
    EXPECT_EQ(start(1, 'c'), 1);
    support::wait(2);
    EXPECT_EQ(ended, "bc");
}

class CustomActions : public testing::Test {
protected:
    CustomActions() {
        stage::director().replaceScene(node);
        support::step();
    }

    support::Sandbox sandbox;
    stage::Scene* node = stage::make<stage::Scene>();
};

TEST_F(CustomActions, ShakesStayWithinTheirOffset) {
    std::set<std::pair<float, float>> places;
    node->run(make_auto<UTShake>(1, 1)->clone());
    // The comma records the place before the check, so the position after the last step counts
    // too.
    support::waitUntil([&] { return places.emplace(node->x(), node->y()), !node->hasActions(); }, 2);
    EXPECT_EQ(places, (decltype(places){{0, 0}, {0, 1}, {1, 0}, {1, 1}}));

    places.clear();
    node->setY(10);
    node->run(make_auto<UTShakeUpDownOnly>(1, 1)->clone());
    // Set while the action runs: x has to stay 7, since this shake moves y alone.
    node->setX(7);
    support::waitUntil([&] { return places.emplace(node->x(), node->y()), !node->hasActions(); }, 2);
    EXPECT_EQ(places, (decltype(places){{7, 9}, {7, 10}, {7, 11}}));
}

TEST_F(CustomActions, ScalingAccelerates) {
    auto* action = make_auto<ScaleToWithAcce>(1.2, 0.5);
    action->start(*node);
    action->seek(0.25);
    // 1.05 is a quarter of the way from 1 to 1.2. With 0.25 as half of 0.5, a squared curve gives
    // just that, 0.5 * 0.5 * 0.2 = 0.05, where a straight one would give 1.1.
    EXPECT_FLOAT_EQ(node->scale(), 1.05f);
    action->finish();
    EXPECT_FLOAT_EQ(node->scale(), 1.2f);
}

}  // namespace
