// What the local server has to give away.
#include <fstream>

#include "tests/playtest/Driver.h"

namespace playtest {
namespace {

// Replaces the local server's content file, so a later line drops the codes, rewards and
// announcements of an earlier one. Code A with {} becomes "A": {}, and rewards go in as raw JSON.
void offer(Driver& driver, const std::string& giftCodes, const std::string& rewards) {
    std::ofstream(driver.options().profile / "server" / "content.json")
        << R"({"announcements": {}, "giftCodes": {)" << giftCodes << R"(}, "rewards": )" << rewards << "}";
}

const Commands kCommands{
    {"given gift-code CODE JSON",
     [](Driver& driver, const Args& args) { offer(driver, '"' + args.text(0) + "\": " + args.text(1), "[]"); }},
    {"given rewards JSON", [](Driver& driver, const Args& args) { offer(driver, "", args.text(0)); }},
};

}  // namespace
}  // namespace playtest
