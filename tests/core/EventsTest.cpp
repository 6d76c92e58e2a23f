/*
 * Puts two event buses through the same cases, then checks one of them and the lifetime helpers
 * alone. The typed fixture gives both buses one event name and a shared log, where a noted
 * callback leaves its label and value. The order of that log shows who was called in which
 * delivery and who was left out.
 */
#include "core/Events.h"

#include <gmock/gmock.h>

#include <optional>

#include "core/Lifetime.h"
#include "engine/scene/Node.h"

namespace {

using testing::ElementsAre;

template <class AnyEvent>
class BothBuses : public testing::Test {
protected:
    static constexpr AnyEvent kEvent{"TEST_EVENT"};

    auto note(const std::string& name) {
        return [this, name](int value) { heard.push_back(name + std::to_string(value)); };
    }

    std::vector<std::string> heard;
};

using Buses = testing::Types<stage::Event<int>, Notice<int>>;
TYPED_TEST_SUITE(BothBuses, Buses);

TYPED_TEST(BothBuses, ListenersMayComeAndGoDuringADelivery) {
    std::optional<Listeners> first(std::in_place), second(std::in_place);
    Listeners third, late;
    // The first delivery gives first1 and third1: second is gone before its turn, and late has to
    // wait for the next emit. The lambda goes on using its captures after resetting its own
    // Listeners, so a bus must keep a running callback alive until it returns.
    first->on(this->kEvent, [&](int value) {
        first.reset();
        second.reset();
        late.on(this->kEvent, this->note("late"));
        this->note("first")(value);
    });
    second->on(this->kEvent, this->note("second"));
    third.on(this->kEvent, this->note("third"));

    emit(this->kEvent, 1);
    emit(this->kEvent, 2);
    third.off(this->kEvent);
    emit(this->kEvent, 3);

    EXPECT_THAT(this->heard, ElementsAre("first1", "third1", "third2", "late2", "late3"));
}

TYPED_TEST(BothBuses, ANestedDeliveryFinishesFirst) {
    Listeners outer, inner;
    outer.on(this->kEvent, [&](int value) {
        // The check for 1 ends the recursion. The nested emit runs to its end while the outer one
        // is still at its first listener, so inner hears 2 before 1.
        if (value == 1) emit(this->kEvent, 2);
    });
    inner.on(this->kEvent, this->note("inner"));
    emit(this->kEvent, 1);
    EXPECT_THAT(this->heard, ElementsAre("inner2", "inner1"));
}

TEST(OwnBus, KeepsOneCallbackForEachOwner) {
    static constexpr Notice<> kNotice{"TEST_NOTICE"};
    std::string heard;
    Listeners listeners;
    listeners.on(kNotice, [&] { heard += "old"; });
    listeners.on(kNotice, [&] { heard += "new"; });
    emit(kNotice);
    EXPECT_EQ(heard, "new");
}

TEST(OwnBus, RefusesToReadAPayloadAsAnotherType) {
    EXPECT_THROW(AnyEventDispatcher::getInstance()->nullArg.as<int>(), std::bad_cast);
    EXPECT_THROW(TypedArg<int>(1).as<float>(), std::bad_cast);
}

struct Panel : stage::Node {
    static inline int alive = 0;
    static inline int replies = 0;

    Panel() { ++alive; }
    ~Panel() override { --alive; }
    bool init(bool succeed) { return succeed; }
    void onReply(int count) { replies += count; }
};

TEST(Lifetime, AFailedInitLeavesNothingAndADeadOwnerIsNotCalled) {
    EXPECT_EQ(make_auto<Panel>(false), nullptr);
    EXPECT_EQ(Panel::alive, 0);

    // reply does not keep its panel alive: draining the pool destroys it, and the call with 10 is
    // dropped, so the sum stays 1 instead of 11.
    const std::function<void(int)> reply = whileAlive(make_auto<Panel>(true), &Panel::onReply);
    reply(1);
    stage::drainAutoreleasePool();
    EXPECT_EQ(Panel::alive, 0);
    reply(10);
    EXPECT_EQ(Panel::replies, 1);
}

}  // namespace
