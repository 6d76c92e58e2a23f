/*
 * Counts a label up with a repeating timer: to fixes the target and the step, and update advances
 * through set until the two values meet.
 */
#include "ui/UTRollLabel.h"

#include <algorithm>
#include <string>

#include "engine/text/Label.h"

namespace {

constexpr const char* kRollKey = "utDrive";
constexpr float kStepSeconds = 0.02f;
constexpr int kSteps = 20;

}  // namespace

UTRollLabel UTRollLabel::create(stage::Label* label, std::string format) {
    UTRollLabel roll;
    roll.init(label, std::move(format));
    return roll;
}

void UTRollLabel::init(stage::Label* label, std::string format) {
    label_ = label;
    setStringFormat(std::move(format));
}

void UTRollLabel::set(std::int64_t value) {
    current_ = value;
    label_->setText(std::to_string(value));
}

void UTRollLabel::to(std::int64_t value) {
    target_ = value;
    // From 100 to 1100 the step is 50. A rise of 7 divides to 0 and is lifted to 1, so it takes
    // seven steps.
    step_ = std::max<std::int64_t>((target_ - current_) / kSteps, 1);
    // The timer holds this object's address, so the roll must be in its final place before to is
    // called.
    label_->scheduleEvery(kRollKey, kStepSeconds, [this] { update(); });
}

void UTRollLabel::update() {
    set(std::min(current_ + step_, target_));
    if (current_ == target_) label_->unschedule(kRollKey);
    if (onWrapped && label_->lineCount() > 1) onWrapped();
}
