/*
 * Launches the real game for its graphics context, then loads each named fragment shader from gl/
 * and requires that it compiles; a missing file ends the test.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "tests/playtest/Driver.h"

TEST(Shaders, AllCompile) {
    playtest::Driver game;
    game.launch();
    // Drawing a frame brings up the graphics context.
    game.shot(game.options().profile / "frame.png");
    for (const std::string name :
         {"normal", "gray", "unowned", "wholeColor", "machnieCrazy", "vipcustomer", "colorabberation"}) {
        stage::Shader* shader = stage::Shader::load("gl/" + name + ".fsh");
        ASSERT_TRUE(shader) << name;
        EXPECT_TRUE(shader->compiles()) << name;
    }
}
