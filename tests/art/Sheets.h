// A fixture with the built sprite sheets loaded, and checks on what they hold.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "BVResUtil.h"
#include "engine/base/Format.h"
#include "engine/render/Animation.h"
#include "tests/support/Sandbox.h"

class Sheets : public ::testing::Test {
protected:
    // Both ends count: "UI%d.plist" with 2 and 3 loads two sheets. A failed assertion leaves only
    // this function, so the test goes on and reports the missing frames too.
    static void load(const char* pattern, int first, int last) {
        for (int i = first; i <= last; ++i) ASSERT_TRUE(stage::SpriteFrame::loadSheet(stage::format(pattern, i)));
    }

    static void expectFrame(const std::string& name) {
        const stage::SpriteFrame* frame = stage::SpriteFrame::find(name);
        ASSERT_TRUE(frame) << name;
        EXPECT_GT(frame->visibleRect().width, 1) << name << " is blank";
    }

    // Frames of unequal size would make an anchored sprite jump.
    static void expectPlays(const stage::Animation* animation, const std::string& what, size_t leastPictures = 2) {
        ASSERT_FALSE(animation->frames().empty()) << what;
        const stage::SpriteFrame* first = animation->frames().front();
        size_t pictures = 1;
        for (const stage::SpriteFrame* frame : animation->frames()) {
            EXPECT_EQ(frame->size(), first->size()) << frame->name();
            // Counts the first picture and each later frame that differs from it, not distinct
            // pictures: A B A B gives 3.
            pictures += frame->texture() != first->texture() || frame->textureRect() != first->textureRect() ||
                        frame->visibleRect() != first->visibleRect();
        }
        EXPECT_GE(pictures, leastPictures) << what << " does not move";
    }

    // Made anew for each test, since the framework builds a fixture per test.
    support::Sandbox sandbox;
};

// The failure message quotes the call as written, so inside a loop it shows the variable's name,
// not its value.
#define EXPECT_PLAYS(animation) expectPlays(BVResUtil::animation, #animation)
