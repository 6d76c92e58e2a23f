#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace stage {

ActionRunner& actionRunner() {
    static auto* instance = new ActionRunner;
    return *instance;
}

void ActionRunner::start(Action& action, Node& target, int tag) {
    stop(action);
    action.ticket_ = ++tickets_;
    action.tag_ = tag;
    runs_.push_back({&action, action.ticket_});
    target.actions_.emplace_back(&action);
    action.start(target);
}

void ActionRunner::stop(Action& action) {
    if (std::exchange(action.ticket_, 0) == 0) return;
    std::erase_if(action.target_->actions_, [&](const auto& entry) { return entry == &action; });
}

void ActionRunner::advance(double seconds) {
    // By index: callbacks append to the list, and what they start waits for the next frame.
    for (std::size_t i = 0, existing = runs_.size(); i < existing; ++i) {
        Run& run = runs_[i];
        if (!run.isLive() || !run.action->target_->isRunning()) continue;
        run.elapsed += seconds;
        play(*run.action, run.elapsed);
    }
    // Their callbacks may own things whose destructors start actions, so they die after the sweep.
    for (const Run& run : runs_) {
        if (!run.isLive()) autorelease(run.action);
    }
    std::erase_if(runs_, [](const Run& run) { return !run.isLive(); });
}

void ActionRunner::play(Action& action, double elapsed) {
    playing_ = &action;
    playingTicket_ = action.ticket_;
    if (elapsed + kTimeTolerance < action.duration()) {
        action.seek(elapsed);
    } else {
        action.finish();
        if (!isInterrupted()) stop(action);
    }
    playing_ = nullptr;
}

}  // namespace stage
