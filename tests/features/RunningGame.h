// The whole game, for tests that act on the feature models directly.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"

class RunningGame : public testing::Test {
protected:
    explicit RunningGame(playtest::Options options = {}) : game(std::move(options)) {}

    static BVGameModel& model() { return *BVGameModel::getInstance(); }

    // A restaurant past its tutorial, with one machine and nobody in it unless the `given` lines say otherwise.
    void enter(const std::string& givens = "") {
        game.run("given consent\ngiven tutorial done\ngiven restaurant 1 1 0\n" + givens + "\nenter\nwait 1");
    }

    // What the file holds, whatever is in memory.
    static int storedValue(ext::Id id, const std::string& key) {
        for (const SaveRow& row : model().selectRows("ext")) {
            if (row.integer("id") == id) return BVExtVO::create(id, row.text("data"))->getValFor(key);
        }
        return 0;
    }

    playtest::Driver game;
    Listeners listeners;
};
