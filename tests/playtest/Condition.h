// What a script line expects of a field, such as "cash >= 100".
#pragma once

#include "tests/playtest/Script.h"

namespace playtest {

class Driver;

struct Condition {
    // A field that has no value yet meets nothing, not even a "not".
    bool holds(Driver& driver) const;
    // Fails with the field's value unless it holds.
    void require(Driver& driver) const;

    const Args& args;
    std::size_t at = 0;  // where the field's name stands
};

std::string toJson(Driver& driver, const std::vector<std::string>& fields);

}  // namespace playtest
