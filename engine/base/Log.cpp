/*
 * Sends each line to the sink or to standard error, and keeps a sorted set of the assets reported
 * as bad. One mutex guards both.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace stage {
namespace {

struct LogState {
    // Recursive, because reportBadAsset calls log with the mutex already held.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string> badAssets;
};

LogState& state() {
    // Never deleted, so logging still works from destructors that run at exit.
    static auto* instance = new LogState;
    return *instance;
}

}  // namespace

void logLine(std::string_view line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void reportBadAsset(std::string_view kind, std::string_view name, std::string_view problem) {
    const std::lock_guard lock(state().mutex);
    // Kind and name alone form the key, so a second report with another problem logs nothing.
    if (state().badAssets.insert(stage::format("%s %s", kind, name)).second) log("%s \"%s\": %s", kind, name, problem);
}

std::vector<std::string> badAssets() {
    const std::lock_guard lock(state().mutex);
    return {state().badAssets.begin(), state().badAssets.end()};
}

}  // namespace stage
