// The tables of script commands and of `state` fields. Each file in commands/ adds its group through a constant:
//
//     const Commands kCommands{{"wait S", [](Driver& driver, const Args& args) { driver.wait(args.number(0)); }}};
//     const Fields kFields{{"cash", [](Driver&) -> FieldValue { return BVGameModel::getInstance()->getCash(); }}};
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tests/playtest/Script.h"

namespace playtest {

class Driver;

struct Command {
    // The name in lower case, which may be several words, then the arguments: "given cash N", "tap-object CLASS [N]",
    // "type TEXT...". A line with too few or too many arguments fails before `run`.
    std::string usage;
    std::function<void(Driver&, const Args&)> run;
};

// std::monostate stands for a field that has no value yet, such as the cash on the loading screen.
using FieldValue = std::variant<std::monostate, std::int64_t, std::string, std::vector<std::string>>;

struct Field {
    std::string name;
    std::function<FieldValue(Driver&)> read;
    // Whether `state` prints it; one that is long is only for `expect` and `print`.
    bool inState = true;
};

struct Commands {
    Commands(std::initializer_list<Command> group);

    static void run(Driver& driver, const std::vector<std::string>& words);
    static std::vector<std::string> usages();
};

struct Fields {
    Fields(std::initializer_list<Field> group);

    static FieldValue read(Driver& driver, const std::string& name);
    static std::vector<std::string> inState();
};

}  // namespace playtest
