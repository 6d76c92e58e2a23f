// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"

namespace stage::act {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

std::vector<Ref<Action>> withoutNulls(const std::vector<Action*>& parts) {
    std::vector<Ref<Action>> kept;
    for (Action* part : parts) {
        if (part) kept.emplace_back(part);
    }
    return kept;
}

// Plays its parts one after the other, for a number of rounds.
class Chain final : public Action {
public:
    // The parts must be free of nulls, since their durations are added up here.
    Chain(std::vector<Ref<Action>> parts, double rounds) : parts_(std::move(parts)) {
        for (const Action* part : parts_) roundLength_ += part->duration();
        // An endless chain without parts would give infinity times 0, which is not a number, so
        // its 0 turns are set directly.
        turns_ = parts_.empty() ? 0 : rounds * static_cast<double>(parts_.size());
        setDuration(rounds == kEndless ? kEndless : roundLength_ * rounds);
    }

    void seek(double seconds) override {
        if (turns_ == kEndless && roundLength_ == 0) {
            // No number of rounds would fill the time, so it plays one a frame.
            for (std::size_t i = 0; i < parts_.size() && enterTurn(); ++i) finishTurn();
            return;
        }
        // One long frame may pass several turns: with parts of 0.3, 0 and 0.5 s, `seek(0.4)`
        // finishes the first two and then seeks the third to 0.1.
        while (enterTurn()) {
            // The last turn lasts until `finish`, so that it follows an easing beyond its end.
            const bool isLast = static_cast<double>(turn_ + 1) >= turns_;
            if (isLast || seconds + kTimeTolerance < turnStart_ + part().duration()) {
                part().seek(seconds - turnStart_);
                return;
            }
            finishTurn();
        }
    }

    // Parts not yet reached are started and finished in order, so their end states and callbacks
    // are not skipped.
    void finish() override {
        while (enterTurn()) finishTurn();
    }

private:
    // Only the first part starts here; each later one starts when its turn comes, and so takes its
    // start values from where the parts before it left the node.
    void begin() override {
        turn_ = 0;
        turnStart_ = 0;
        started_ = !parts_.empty();
        if (started_) part().start(*target());
    }

    Action& part() const { return *parts_[turn_ % parts_.size()]; }

    // Once a callback has stopped the action, the instant parts right behind it still happen, and nothing else.
    bool enterTurn() {
        // This test comes first because it also stops an empty chain, for which `part()` would
        // divide by 0.
        if (static_cast<double>(turn_) >= turns_) return false;
        // After a callback stops sequence({call, hide, delay, show}), `hide` still happens but
        // `delay` and `show` do not. The start of a round ends it too, which keeps an endless
        // chain of instant parts from looping on, and a chain restarted by its own callback from
        // playing on in the same frame.
        if (actionRunner().isInterrupted() && (part().duration() > 0 || turn_ % parts_.size() == 0)) return false;
        if (!std::exchange(started_, true)) part().start(*target());
        return true;
    }

    // The counters move on before the part's `finish`, whose callback may start this chain again:
    // `begin` then resets them, and a later increment would skip the first part.
    void finishTurn() {
        Action& finished = part();
        turnStart_ += finished.duration();
        ++turn_;
        started_ = false;
        finished.finish();
    }

    std::vector<Ref<Action>> parts_;
    double roundLength_ = 0;
    double turns_ = 0;
    // Counts across rounds: with 3 parts, turn 7 is the second part of the third round.
    std::size_t turn_ = 0;
    double turnStart_ = 0;
    bool started_ = false;
};

// Starts its parts together and lasts as long as the longest.
class Parallel final : public Action {
public:
    explicit Parallel(std::vector<Ref<Action>> parts) : parts_(std::move(parts)) {
        for (const Action* part : parts_) setDuration(std::max(duration(), part->duration()));
    }

    void seek(double seconds) override {
        for (Action*& part : pending_) {
            if (!part) continue;
            // Shorter parts finish at their own end, while those as long as the whole wait for
            // `finish`, so that they can follow an overshooting easing.
            if (part->duration() < duration() && seconds + kTimeTolerance >= part->duration()) {
                // The entry is cleared before the call, so a part is not finished twice in a run.
                std::exchange(part, nullptr)->finish();
            } else {
                part->seek(seconds);
            }
        }
    }

    void finish() override {
        for (Action*& part : pending_) {
            if (part) std::exchange(part, nullptr)->finish();
        }
    }

private:
    void begin() override {
        pending_.assign(parts_.begin(), parts_.end());
        for (Action* part : parts_) part->start(*target());
    }

    std::vector<Ref<Action>> parts_;
    // Borrowed from `parts_`, and null once finished; `begin` refills it for each run.
    std::vector<Action*> pending_;
};

class Eased final : public Action {
public:
    Eased(std::function<float(float)> curve, Action* inner)
        : Action(inner->duration()), curve_(std::move(curve)), inner_(inner) {}

    void seek(double seconds) override {
        // With an infinite duration the product below would be 0 times infinity, and with none the
        // quotient would divide by 0.
        const bool bendable = duration() > 0 && duration() != kEndless;
        // Half way through a 2 s action, `quadIn` turns 0.5 into 0.25, so the inner action is
        // shown at 0.5 s.
        inner_->seek(bendable ? curve_(static_cast<float>(seconds / duration())) * duration() : seconds);
    }
    void finish() override { inner_->finish(); }

private:
    void begin() override { inner_->start(*target()); }

    std::function<float(float)> curve_;
    Ref<Action> inner_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& parts) {
    return make<Chain>(withoutNulls(parts), 1);
}

Action* parallel(const std::vector<Action*>& parts) {
    return make<Parallel>(withoutNulls(parts));
}

// A negative count is taken as 0, which leaves a chain with no turns and no duration.
Action* repeat(Action* action, int times) {
    return make<Chain>(withoutNulls({action}), std::max(times, 0));
}

Action* forever(Action* action) {
    return make<Chain>(withoutNulls({action}), kEndless);
}

// A null action gives null, which `sequence` and `parallel` then leave out.
Action* eased(std::function<float(float)> curve, Action* action) {
    return action ? make<Eased>(std::move(curve), action) : nullptr;
}

}  // namespace stage::act
