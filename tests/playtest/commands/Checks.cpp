// Looking at the game: `state`, `print`, `shot`, and the lines that expect something of a field.
#include <iostream>

#include "tests/playtest/Condition.h"
#include "tests/playtest/Driver.h"

namespace playtest {
namespace {

void expectWithin(Driver& driver, double seconds, const Condition& condition) {
    driver.waitUntil([&] { return condition.holds(driver); }, seconds);
    condition.require(driver);
}

const Commands kCommands{
    {"state", [](Driver& driver, const Args&) { std::cout << toJson(driver, Fields::inState()) << std::endl; }},
    {"print FIELD...",
     [](Driver& driver, const Args& args) { std::cout << toJson(driver, args.words()) << std::endl; }},
    {"shot FILE", [](Driver& driver, const Args& args) { driver.shot(args.text(0)); }},
    {"expect FIELD VALUE...",
     [](Driver& driver, const Args& args) {
         expectWithin(driver, 0, {args, 0});
     }},
    {"await S FIELD VALUE...",
     [](Driver& driver, const Args& args) {
         expectWithin(driver, args.number(0), {args, 1});
     }},
};

}  // namespace
}  // namespace playtest
