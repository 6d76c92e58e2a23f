/*
 * Checks when timed callbacks run, in which order, and what silences them. Time moves in frames of
 * a sixtieth of a second that the tests tick by hand, so expected times can be written as frame
 * numbers. A timer is known by its owner and a key; the fixture owns the plain ones, while nodes
 * own timers, actions and touch listeners that depend on being in the running scene. Callbacks
 * leave marks in `trace`, which is compared after a known number of frames.
 */
#include <thread>

#include "engine/actions/Actions.h"
#include "engine/events/Events.h"
#include "engine/events/Input.h"
#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

class Timers : public RunningScene {
protected:
    // The scheduler is shared by the tests, so a timer left behind would write into a fixture that
    // is gone. The base class then resets the time scale, which the table of timings leaves at
    // 2.5.
    void TearDown() override {
        scheduler().cancelAll(this);
        RunningScene::TearDown();
    }
};

// `repeat` counts the firings after the first, and `delay` replaces the first interval: 0.5 s is
// frame 30, and 0.2 s later is frame 42. Fractions carry over: 0.025 s is 1.5 frames, so firings
// due at 1.5, 3, 4.5 and 6 land in frames 2, 3, 5 and 6. An interval shorter than a frame may fire
// several times in one.
TEST_F(Timers, FireInTheFramesTheirTimingGives) {
    struct Case {
        Timing timing;
        float timeScale;
        std::vector<int> frames;
    };
    for (const Case& c : std::vector<Case>{
             {{.interval = 0.2f}, 1, {12, 24, 36, 48, 60}},
             {{.interval = 0.2f, .repeat = 2}, 1, {12, 24, 36}},
             {{.interval = 0.2f, .repeat = 1, .delay = 0.5f}, 1, {30, 42}},
             {{.repeat = 0}, 1, {1}},
             {{.repeat = 2}, 1, {1, 2, 3}},
             {{.interval = 0.025f, .repeat = 3}, 1, {2, 3, 5, 6}},
             {{.interval = 0.005f, .repeat = 3}, 1, {1, 1, 1, 2}},
             {{.interval = 1}, 2.5f, {24, 48}},
         }) {
        scheduler().setTimeScale(c.timeScale);
        std::vector<int> fired;
        int frame = 0;
        scheduler().schedule(this, "key", c.timing, [&] { fired.push_back(frame); });
        for (frame = 1; frame <= 60; ++frame) frames(1);
        // Without this an endless timer would still hold the key, and the next case would change
        // its interval but keep its callback, which refers to this round's `fired`.
        scheduler().cancel(this, "key");
        EXPECT_EQ(fired, c.frames);
    }
}

TEST_F(Timers, ALiveKeyOnlyChangesItsInterval) {
    scheduler().every(this, "key", 10, note("a"));
    scheduler().every(this, "key", 0.5f, note("b"));
    pass(1);
    // The second call keeps the first callback and gives it the new interval, so "a" fires at 0.5
    // s and 1 s, and "b" is dropped.
    EXPECT_EQ(trace, "aa");
}

TEST_F(Timers, ACallbackMayCancelOrRearmAndTheOrderIsThatOfRegistration) {
    scheduler().once(this, "z", 0, [&] {
        trace += "1";
        scheduler().once(this, "z", 0, note("3"));
        scheduler().cancel(this, "victim");
    });
    // About sixteen firings fit into one frame at this interval, so a single "2" shows that the
    // cancel also stops those still due in the same frame.
    scheduler().every(this, "a", 0.001f, [&] {
        trace += "2";
        scheduler().cancel(this, "a");
    });
    scheduler().once(this, "victim", 0, note("x"));
    frames(1);
    EXPECT_EQ(trace, "12");
    frames(5);
    EXPECT_EQ(trace, "123");
    EXPECT_FALSE(scheduler().isScheduled(this, "z"));
}

TEST_F(Timers, ANodesTimersActionsAndTouchesFollowItInAndOutOfTheScene) {
    static constexpr Event<> kPing{"ping"};
    const std::pair<const char*, std::function<void(Node&)>> kinds[] = {
        {"timer", [this](Node& node) { node.scheduleEvery("key", 0, note("n")); }},
        {"action", [this](Node& node) { node.run(act::forever(act::call(note("n")))); }},
        {"touch",
         [this](Node& node) { listenToTouch(&node, {.began = [this](Touch&) { return trace += "n", true; }}); }},
    };
    for (const auto& [kind, arm] : kinds) {
        SCOPED_TRACE(kind);
        const Ref<Node> node = make<Node>();
        // Being hidden must not matter: what counts is whether the node is in the running scene.
        node->setVisible(false);
        arm(*node);
        const auto runsNow = [&] {
            trace.clear();
            frames(1);
            input().touchesBegan({{0, {1, 1}}});
            input().touchesEnded({{0, {1, 1}}});
            return trace == "n";
        };
        EXPECT_FALSE(runsNow());
        scene->addChild(node);
        EXPECT_TRUE(runsNow());
        director().pushScene(make<Scene>());
        // The push is only a request until the next tick, so the old scene is still the running
        // one here.
        EXPECT_EQ(director().runningScene(), scene.get());
        EXPECT_FALSE(runsNow());
        director().popScene();
        EXPECT_TRUE(runsNow());
        // `detach` keeps what the node has armed, so it works again once added back.
        // `removeFromParent` further down drops it for good.
        node->detach();
        EXPECT_FALSE(runsNow());
        scene->addChild(node);
        EXPECT_TRUE(runsNow());
        // A paused director stops the clock, not the fingers.
        if (std::string_view(kind) != "touch") {
            director().pause();
            EXPECT_FALSE(runsNow());
            director().resume();
        }
        node->removeFromParent();
        scene->addChild(node);
        EXPECT_FALSE(runsNow());
        node->removeFromParent();
    }

    // What belongs to no node goes on under another scene.
    scheduler().every(this, "plain", 0, note("t"));
    const auto heard = subscribe(kPing, note("e"));
    director().pushScene(make<Scene>());
    trace.clear();
    frames(1);
    emit(kPing);
    EXPECT_EQ(trace, "te");
    director().popScene();
}

TEST_F(Timers, ANodeThatRemovesItsParentInItsTimerLivesUntilTheTimerReturns) {
    const Weak<Node> parent = addNode();
    const Weak<Node> child = addNode(parent);
    // The removal lets go of the last strong references to both nodes, yet they must outlast the
    // running callback. The single "alive" after three frames shows that the timer went with them.
    child->scheduleEvery("key", 0, [&] {
        parent->removeFromParent();
        trace += parent && child ? "alive" : "dead";
    });
    frames(3);
    EXPECT_EQ(trace, "alive");
    EXPECT_FALSE(parent || child);
}

TEST_F(Timers, PostedWorkWaitsForALaterFrameFromAnyThread) {
    std::thread([&] {
        runOnEngineThread([&] {
            trace += "a";
            runOnEngineThread(note("b"));
        });
    }).join();
    // The join makes sure the work has been posted, so an empty trace means that it waits for a
    // tick. Work posted from within posted work waits one tick more.
    EXPECT_EQ(trace, "");
    frames(1);
    EXPECT_EQ(trace, "a");
    frames(1);
    EXPECT_EQ(trace, "ab");
}

}  // namespace
