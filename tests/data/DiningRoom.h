// Stands in for the drawn world in simulations: walks the model's customers through their visits, second by second,
// with walks of a typical length in place of paths. Every rule of the economy stays the model's.
#pragma once

#include <map>
#include <optional>

#include "core/Events.h"
#include "model/BVGameModel.h"

class DiningRoom {
public:
    explicit DiningRoom(BVGameModel& model);

    void runOneSecond(int now);
    // Breaks off every visit, as closing the game does.
    void close();

    int ordersPaid() const { return ordersPaid_; }

private:
    enum class Stage { Strolling, ToLine, Queueing, Ordering, ToSeat, InTreatment };
    struct Visit {
        Stage stage = Stage::Strolling;
        int until = 0;
    };

    Visit next(BVCustomerVO& customer, Stage finished, int now);
    Visit getHungry(BVCustomerVO& customer, int now);
    Visit walkToLine(BVCustomerVO& customer, int now);
    Visit pay(BVCustomerVO& customer, int now);
    Visit seekTreatment(BVCustomerVO& customer, int now);
    void endTreatment(BVCustomerVO& customer);
    int walk() const;

    BVGameModel& model_;
    std::map<int, Visit> visits_;  // by customer id
    int ordersPaid_ = 0;
    Listeners listeners_;
};
