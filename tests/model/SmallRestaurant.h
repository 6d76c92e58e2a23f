// A new game on small tables of its own, so that the tests' figures do not move with the game's balance.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events.h"
#include "model/BVGameModel.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

// A folder of tables that the game finds before its own.
class TableFolder {
public:
    TableFolder();
    // Comma-separated lines, the keys first. An empty cell leaves its key out.
    void write(const std::string& table, const std::vector<std::string>& lines) const;

private:
    support::TempFolder folder_;
};

class SmallRestaurant : public testing::Test {
protected:
    explicit SmallRestaurant(std::int64_t startTime = support::kStartTime);

    // Reads everything from the save again, as a start of the game does.
    void restart();
    static std::int64_t now();

    void makeRich();
    void addLines(int count);
    // These three leave the balances as they were.
    BVFoodMachineVO* addMachine(int lineX, int detailedId);  // finished, in a newly unlocked slot
    BVCustomerVO* addCustomer(int detailedId, int vipType = 0);
    BVMedicalCartVO* addCart(int id, CartState state = CartState::Built);

    std::int64_t cashSpentOn(const std::function<void()>& action);
    std::int64_t renqiSpentOn(const std::function<void()>& action);

    // Writes the events' names into `heard` whenever they are sent.
    void listenTo(const auto&... events) {
        (listeners.on(events, [this, name = events.name] { heard.emplace_back(name); }), ...);
    }

    TableFolder tables;
    support::Sandbox sandbox;
    support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    Listeners listeners;
    std::vector<std::string> heard;
};
