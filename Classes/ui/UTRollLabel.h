// Makes a number label count up to a new value in about twenty steps. A lower value is shown at the first step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace stage {
class Label;
}

class UTRollLabel {
public:
    // The roll's timer belongs to the label, so the roll must live as long as the label does.
    static UTRollLabel create(stage::Label* label, std::string format);
    void init(stage::Label* label, std::string format);
    // Kept with the roll; the label always shows the number's plain decimal digits, whatever the pattern says.
    void setStringFormat(std::string format) { format_ = std::move(format); }

    // A roll under way goes on from there.
    void set(std::int64_t value);
    void to(std::int64_t value);

    // Runs after each step whose text takes more than one line.
    std::function<void()> onWrapped;

private:
    void update();

    stage::Label* label_ = nullptr;
    std::string format_;
    std::int64_t current_ = 0;
    std::int64_t target_ = 0;
    std::int64_t step_ = 0;
};
