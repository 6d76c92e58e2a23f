// A fixture with an empty scene running, and a way to let time pass in it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

class RunningScene : public ::testing::Test {
protected:
    void SetUp() override {
        stage::director().replaceScene(scene);
        frames(1);
    }
    void TearDown() override { stage::scheduler().setTimeScale(1); }

    static void frames(int count) {
        while (count-- > 0) stage::director().tick(1.0 / 60);
    }
    static void pass(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    stage::Node* addNode(stage::Node* parent = nullptr, int zOrder = 0) {
        auto* node = stage::make<stage::Node>();
        (parent ? parent : scene.get())->addChild(node, zOrder);
        return node;
    }
    // A callback that leaves its mark in `trace`.
    auto note(std::string mark) {
        return [this, mark](auto&&...) { trace += mark; };
    }

    stage::Ref<stage::Scene> scene = stage::make<stage::Scene>();
    std::string trace;
};
