// The engine's message boxes, shown as the game's own alerts inside its frame while it goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIAlert.h"
#include "ui/UIMessageOverlay.h"

using playtest::shown;

namespace {

// Gives the height of the tallest nine-slice among the alert's direct children, or 0 if it has
// none. An alert may hold smaller frames too, so the tallest is taken as its outer one.
float frameHeight(const stage::Node& alert) {
    float tallest = 0;
    for (const auto& child : alert.children()) {
        if (dynamic_cast<const stage::NineSlice*>(child.get())) tallest = std::max(tallest, child->size().height);
    }
    return tallest;
}

TEST(Messages, WaitForThePicturesFollowTheScenesAndCloseByTheirButton) {
    playtest::Driver game;
    game.run("given consent\ngiven tutorial done\nexpect scene loading");
    // Messages asked for while loading are held back; no alert may appear before the cover scene
    // is up.
    stage::director().messageBox("The first title", "The first message");
    stage::director().messageBox("The second title", "The second message");
    game.run("wait 0.5\nexpect scene loading\nexpect panels not UIAlert");

    game.run("await 10 scene cover\nexpect panels UIAlert\nexpect texts The second message\nexpect missing empty");
    const auto alerts = shown<UIAlert>();
    ASSERT_EQ(alerts.size(), 2u);
    // The layer holding the alerts must be the scene's last child, so that it lies over what the
    // scene had already.
    EXPECT_EQ(alerts.back()->parent()->parent(), stage::director().runningScene()->children().back().get());

    // The cover's own taps wait behind the messages.
    game.run("tap-text Got it\nwait 1\nexpect texts The first message\nexpect texts not The second message");
    game.run("tap-text Got it\nwait 1\nexpect panels empty\nenter\nexpect scene restaurant");

    // In play, the back key closes the message alone, and the game's time runs on beneath it.
    game.run("wait 1");
    const auto before = std::get<long>(game.field("time"));
    // The script lets 4 seconds pass around this message; the clock must have gained at least 3,
    // so it was not stopped.
    stage::director().messageBox("Mossgate", "A message in play");
    game.run("wait 3\nexpect texts A message in play\nback\nwait 1\nexpect panels empty");
    EXPECT_GE(std::get<long>(game.field("time")), before + 3);
}

TEST(Messages, ALongOneGrowsItsAlertAndKeepsItsFontSize) {
    playtest::Driver game;
    game.run("given consent\nawait 10 scene cover");
    std::string text = "Words";
    // Five letters and 20 times nine make 185 characters, enough for several lines.
    for (int word = 0; word < 20; ++word) text += " and more";
    stage::director().messageBox("Mossgate", std::string("Short"));
    stage::director().messageBox("Mossgate", text);
    game.run("wait 1");
    const auto alerts = shown<UIAlert>();
    ASSERT_EQ(alerts.size(), 2u);
    // The later message is the last alert in the list. Its frame must grow by more than 100 over
    // the short one but still fit the visible height.
    EXPECT_GT(frameHeight(*alerts.back()), frameHeight(*alerts.front()) + 100);
    EXPECT_LE(frameHeight(*alerts.back()), stage::visibleSize().height);
    const auto labels = shown<stage::Label>();
    const auto message = std::ranges::find_if(labels, [&](const stage::Label* label) { return label->text() == text; });
    ASSERT_NE(message, labels.end());
    // A fit scale of 1 means the label was not shrunk to make the text fit.
    EXPECT_FLOAT_EQ((*message)->fit().scale, 1);
}

}  // namespace
