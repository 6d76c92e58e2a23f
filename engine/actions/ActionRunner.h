// Plays the actions of all nodes, in the order in which they were started. Nodes and the scheduler call it.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace stage {

class ActionRunner {
public:
    void start(Action& action, Node& target, int tag);
    void stop(Action& action);
    void advance(double seconds);

    // True when the action being played has been stopped by one of its own callbacks.
    bool isInterrupted() const { return playing_ && playing_->ticket_ != playingTicket_; }

private:
    struct Run {
        Ref<Action> action;
        unsigned long ticket = 0;
        double elapsed = 0;

        bool isLive() const { return action->ticket_ == ticket; }
    };

    void play(Action& action, double elapsed);

    std::vector<Run> runs_;
    unsigned long tickets_ = 0;
    Action* playing_ = nullptr;
    unsigned long playingTicket_ = 0;
};

ActionRunner& actionRunner();

}  // namespace stage
