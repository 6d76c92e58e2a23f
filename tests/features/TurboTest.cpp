/*
 * Plays the turbo gauge in a running game: picks fill it, a notice offers it once it is full, and
 * a launch empties it and pays out in cash.
 */
#include <limits>

#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVTurboMode.h"
#include "tests/features/RunningGame.h"

namespace {

class Turbo : public RunningGame {
protected:
    Turbo() {
        listeners.on(N_TURBO_READY, [this] { ++readyNotices; });
    }

    static BVTurboMode& turbo() { return *BVTurboMode::getInstance(); }

    int readyNotices = 0;
};

TEST_F(Turbo, ThreePicksFillTheGaugeAndALaunchPaysExactlyTwentyThrows) {
    enter("given machine 0 1 2001");
    ASSERT_EQ(model().getCustomerCapacity(), 10);
    turbo().pickSome(2);
    EXPECT_EQ(readyNotices, 0);
    turbo().pickOne();
    EXPECT_EQ(readyNotices, 1);
    // The gauge is full at 3, so five more picks leave it at 3 and not 8.
    turbo().pickSome(5);
    game.wait(1);
    EXPECT_EQ(storedValue(ext::kTurbo, "part"), 3);

    std::vector<std::int64_t> throws;
    // The lambda's own `cash` holds the previous amount, so each entry is the gain since the last
    // change. Notices without a change are left out.
    listeners.on(N_MODEL_CASH_CHANGED, [&throws, cash = model().cash]() mutable {
        if (model().cash != cash) throws.push_back(model().cash - std::exchange(cash, model().cash));
    });
    turbo().launchTurbo();
    // A pick while the turbo runs must not count towards the next gauge: the part ends at 0.
    turbo().pickOne();
    game.wait(10);
    EXPECT_FALSE(turbo().isTurboOn());
    EXPECT_EQ(throws, std::vector<std::int64_t>(20, 435));
    EXPECT_EQ(turbo().getPart(), 0);
    EXPECT_EQ(storedValue(ext::kTurbo, "max"), 30);
}

TEST_F(Turbo, AGaugeThatWasLeftFullIsOfferedAgain) {
    enter("given ext 7 part 3");
    game.wait(1);
    EXPECT_EQ(readyNotices, 1);
}

TEST_F(Turbo, AGaugeAtTheEndOfItsRangeTakesMorePicksAsAFullOne) {
    enter();
    // Adding 5 to this value before capping it would overflow.
    model().setExtValue(ext::kTurbo, "part", std::numeric_limits<std::int64_t>::max());
    turbo().pickSome(5);
    EXPECT_EQ(turbo().getPart(), turbo().getMax());
}

}  // namespace
