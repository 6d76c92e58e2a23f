// The diagnostic log, and the record of assets that were needed and could not be had. Usable from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"

namespace stage {

void logLine(std::string_view line);

template <class... Args>
void log(std::string_view pattern, const Args&... args) {
    logLine(stage::format(pattern, args...));
}

// Lines go to standard error until a sink is set; an empty sink sends them there again.
void setLogSink(std::function<void(std::string_view line)> sink);

// Logs one line per asset, however often it is asked for. `kind` is a word such as "frame", "file" or "text".
void reportBadAsset(std::string_view kind, std::string_view name, std::string_view problem = "not found");

// "kind name" for each asset reported so far, sorted.
std::vector<std::string> badAssets();

}  // namespace stage
