/*
 * Holds the commands and fields that constants of type Commands and Fields register while they are
 * constructed, and looks them up by name for the driver. A command's usage text is also its rule:
 * its name and the number of arguments it takes are read from it. A name registered twice throws
 * std::logic_error.
 */
#include "tests/playtest/Tables.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <sstream>

namespace playtest {
namespace {

struct Entry {
    Command command;
    std::size_t fewestArguments = 0;
    std::size_t mostArguments = 0;
};

// A static inside a function is built on its first use, so constants in different files can
// register in whatever order they are initialised.
std::map<std::vector<std::string>, Entry>& commandTable() {
    static std::map<std::vector<std::string>, Entry> table;
    return table;
}

std::map<std::string, Field>& fieldTable() {
    static std::map<std::string, Field> table;
    return table;
}

void add(const Command& command) {
    std::vector<std::string> name;
    Entry entry{command};
    std::istringstream usage(command.usage);
    // "tap-object CLASS [N]" gives the name "tap-object" with one to two arguments, and "print
    // FIELD..." gives "print" with at least one and no upper limit. Only the first letter decides,
    // so an argument must not begin in lower case.
    for (std::string word; usage >> word;) {
        if (std::islower(static_cast<unsigned char>(word.front()))) {
            name.push_back(word);
            continue;
        }
        if (word.front() != '[') ++entry.fewestArguments;
        ++entry.mostArguments;
        if (word.find("...") != std::string::npos) entry.mostArguments = std::numeric_limits<std::size_t>::max();
    }
    if (!commandTable().emplace(name, entry).second) throw std::logic_error("two commands " + command.usage);
}

}  // namespace

Commands::Commands(std::initializer_list<Command> group) {
    std::ranges::for_each(group, add);
}

void Commands::run(Driver& driver, const std::vector<std::string>& words) {
    // The longest name wins.
    for (auto nameEnd = words.end(); nameEnd != words.begin(); --nameEnd) {
        // With "given cash N" registered, the line "given cash 5" is first looked up as three
        // words, then as "given cash", which leaves "5" as the argument.
        const auto found = commandTable().find({words.begin(), nameEnd});
        if (found == commandTable().end()) continue;
        const Entry& entry = found->second;
        const Args args({nameEnd, words.end()});
        // A wrong count fails at once and does not fall back to a shorter name.
        if (args.size() < entry.fewestArguments || args.size() > entry.mostArguments) {
            throw Failure("usage: " + entry.command.usage);
        }
        entry.command.run(driver, args);
        return;
    }
    throw Failure("no such command");
}

std::vector<std::string> Commands::usages() {
    std::vector<std::string> usages;
    for (const auto& [name, entry] : commandTable()) usages.push_back(entry.command.usage);
    return usages;
}

Fields::Fields(std::initializer_list<Field> group) {
    for (const Field& field : group) {
        if (!fieldTable().emplace(field.name, field).second) throw std::logic_error("two fields " + field.name);
    }
}

FieldValue Fields::read(Driver& driver, const std::string& name) {
    const auto found = fieldTable().find(name);
    if (found == fieldTable().end()) throw Failure("no such field: " + name);
    return found->second.read(driver);
}

// The names come in the map's sorted order, whatever the order of registration.
std::vector<std::string> Fields::inState() {
    std::vector<std::string> names;
    for (const auto& [name, field] : fieldTable()) {
        if (field.inState) names.push_back(name);
    }
    return names;
}

}  // namespace playtest
