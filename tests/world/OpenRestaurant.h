// The running game past its tutorial, for tests that look at the world's own objects.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"

inline std::vector<stage::Sprite*> spritesIn(const stage::Node* node, const std::string& framePrefix = {}) {
    std::vector<stage::Sprite*> found;
    for (stage::Node* child : node->children()) {
        auto* sprite = dynamic_cast<stage::Sprite*>(child);
        if (sprite && sprite->frameName().starts_with(framePrefix)) found.push_back(sprite);
        std::ranges::copy(spritesIn(child, framePrefix), std::back_inserter(found));
    }
    return found;
}

class OpenRestaurant : public testing::Test {
protected:
    // `given` holds the script lines that prepare the save.
    void open(const std::string& given) {
        game.run("given consent\ngiven tutorial done\n" + given + "\nenter\nwait 0.5");
    }

    static BVGameModel& model() { return *BVGameModel::getInstance(); }
    static BVScene& scene() { return *BVScene::getInstance(); }
    static BVTiledMap& map() { return *scene().map(); }

    // Writes the events' names into `heard` whenever they are sent.
    void listenTo(const auto&... events) {
        (listeners.on(events, [this, name = events.name] { heard.emplace_back(name); }), ...);
    }

    playtest::Driver game;
    Listeners listeners;
    std::vector<std::string> heard;
};
