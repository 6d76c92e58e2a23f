// benchmark [CASE...]: prints one table of the named cases, or of all. A figure over its limit is marked; the status is
// non-zero only when a case cannot be run.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Format.h"
#include "tests/benchmark/Benchmark.h"

namespace {

using benchmark::Case;

void printRow(const std::string& name, const std::string& what, const std::string& value, const std::string& limit) {
    std::printf("%-12s %-52s %14s   %s\n", name.c_str(), what.c_str(), value.c_str(), limit.c_str());
    // Also needed before a fork: text still in the buffer would be copied into the child and
    // printed twice.
    std::fflush(stdout);
}

void printFigures(const Case& measured) {
    for (const auto& [what, value, unit, limit] : measured.measure()) {
        // A value equal to its limit still counts as met, so 1.25 against 1.25 passes and 1.30 is
        // MISSED. Without a limit the column stays empty.
        printRow(measured.name, what, stage::format("%.2f %-5s", value, unit),
                 limit ? stage::format("%-6g %s", *limit, value <= *limit ? "met" : "MISSED") : "");
    }
}

// A process for each case keeps its global state and peak memory from the others, and a crash or
// an uncaught exception ends that case alone.
bool runInOwnProcess(const Case& measured) {
    const pid_t child = fork();
    if (child == 0) {
        printFigures(measured);
        // Without this the child would return into main's loop and run the remaining cases as
        // well.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1 and is never waited for. A status of 0 means a normal exit with
    // success, so death by a signal counts as failure.
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    if (!succeeded) printRow(measured.name, "FAILED TO RUN", "", "");
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const Case*> chosen = argc > 1 ? std::vector<const Case*>{} : Case::all();
    for (const std::string& name : std::vector<std::string>(argv + 1, argv + argc)) {
        const auto found = std::ranges::find(Case::all(), name, &Case::name);
        if (found == Case::all().end()) {
            std::fprintf(stderr, "There is no case \"%s\". The cases are:\n", name.c_str());
            for (const Case* known : Case::all()) std::fprintf(stderr, "  %s\n", known->name.c_str());
            // Names are checked before any case runs, so a mistyped one costs no measuring time.
            return EXIT_FAILURE;
        }
        chosen.push_back(*found);
    }

    printRow("case", "figure", "measured      ", "limit");
    bool allRan = true;
    // The &= does not short-circuit: after a failure the remaining cases still run.
    for (const Case* measured : chosen) allRan &= runInOwnProcess(*measured);
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
