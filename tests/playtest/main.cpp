// Plays a script. Each start of the game gets a process of its own, as it has for a player.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <span>

#include "tests/playtest/CommandLine.h"

using namespace playtest;

namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a wrong command line from a script that
// failed.
constexpr int kBadUsage = 2;
constexpr std::size_t kLogLinesOnFailure = 15;

void applyOptionsLine(const Line& line, Options& options) {
    CLI::App parser;
    addOptions(parser, options);
    try {
        // CLI11 takes a vector of arguments in reverse order, the last one first. Stopping one
        // short of rend() drops the word "options" itself: "options A B" is passed as {B, A}.
        parser.parse(std::vector<std::string>(line.words.rbegin(), line.words.rend() - 1));
    } catch (const CLI::ParseError& error) {
        throw Failure(line, error.what());
    }
}

bool endsRun(const Line& line) {
    return line.words[0] == "restart" || line.words[0] == "crash";
}

// The seconds may be left out and count as 0. A failure in reading them does not know its line, so
// it is thrown again with the line added.
void endRun(Driver& driver, const Line& line) {
    const Args args({line.words.begin() + 1, line.words.end()});
    try {
        driver.leaveClock(args.size() > 0 ? args.integer(0) : 0);
    } catch (const Failure& failure) {
        throw Failure(line, failure.what());
    }
    // Leaves without running destructors or exit handlers, so the driver gets no chance to shut
    // down in order, as in a real crash. The status is success because the script asked for it,
    // and the parent goes on with the next run. A restart returns instead, and the driver is
    // destroyed at the end of playRun().
    if (line.words[0] == "crash") _exit(EXIT_SUCCESS);
}

void playRun(const Options& options, std::span<const Line> lines) {
    Driver driver(options);
    try {
        for (const Line& line : lines) endsRun(line) ? endRun(driver, line) : driver.run(line);
    } catch (const Failure&) {
        const auto log = driver.logLines();
        // last() must not be asked for more than there is, hence the smaller of the two: a log of
        // 4 lines is printed whole, one of 100 from its 86th line. It is printed here because the
        // driver is gone once the exception leaves.
        for (const auto& line : std::span(log).last(std::min(log.size(), kLogLinesOnFailure))) {
            std::cerr << "log: " << line << '\n';
        }
        throw;
    }
}

int reportFailures(const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int playRunApart(const Options& options, std::span<const Line> lines) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        // The child must end here and never return into playScript(), or it would play the rest of
        // the script as well. std::exit() does not destroy the callers' locals, so the temporary
        // folder is left to the parent, whose later runs need it.
        std::exit(reportFailures([&] {
            playRun(options, lines);
            return EXIT_SUCCESS;
        }));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status of its own, so it becomes a failure that names
    // the signal.
    if (WIFSIGNALED(status)) throw Failure(std::string("the game died: ") + strsignal(WTERMSIG(status)));
    return WEXITSTATUS(status);
}

// Cuts the script after each restart or crash and plays each piece in a child on the same profile.
// For the lines A, restart, B, a child plays A and the restart, and this process plays B. Options
// lines count only at the head of a piece and carry over to later ones, except the time, which is
// reset after every run. A script that ends in a restart starts the game once more with nothing to
// do.
int playScript(std::span<const Line> lines, Options options) {
    const support::TempFolder temporary;
    if (options.profile.empty()) options.profile = temporary.path();

    for (;; options.time.reset()) {
        for (; !lines.empty() && lines.front().words[0] == "options"; lines = lines.subspan(1)) {
            applyOptionsLine(lines.front(), options);
        }
        const auto last = std::ranges::find_if(lines, endsRun);
        if (last == lines.end()) {
            // In this process, where a debugger or a profiler can follow it.
            playRun(options, lines);
            return EXIT_SUCCESS;
        }
        // The piece includes the line that ends it, which the child has to carry out. Any status
        // but 0 stops the script.
        if (const int status = playRunApart(options, {lines.begin(), last + 1})) return status;
        lines = {last + 1, lines.end()};
    }
}

std::vector<Line> readScript(const std::string& path) {
    if (path == "-") return parseScript(std::cin);
    std::ifstream file(path);
    // On Linux a directory can be opened as a stream and fails only when read, so it is asked
    // about separately.
    if (!file || std::filesystem::is_directory(path)) throw Failure("cannot read " + path);
    return parseScript(file);
}

std::string listOfCommands() {
    // These three are handled in this file and are not among the registered commands, so they are
    // written out by hand.
    std::string list = "Lines of a script (docs/playtest.md):\n  options OPTION...\n  restart [S]\n  crash [S]";
    for (const std::string& usage : Commands::usages()) list += "\n  " + usage;
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string script;
    CLI::App app("Plays a script on the real game, offscreen and on a virtual clock.", "playtest");
    app.add_option("--profile", options.profile, "The profile to play on [a temporary one]");
    addOptions(app, options);
    app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    app.footer(listOfCommands());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0, and counts as
        // success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
    return reportFailures([&] { return playScript(readScript(script), options); });
}
