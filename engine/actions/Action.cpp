/*
 * Keeps the target before `begin` can ask for it, and turns seconds into the fraction that `step`
 * takes.
 */
#include "engine/actions/Action.h"

namespace stage {

void Action::start(Node& target) {
    target_ = &target;
    begin();
}

void Action::seek(double seconds) {
    if (duration_ > 0) step(static_cast<float>(seconds / duration_));
}

}  // namespace stage
