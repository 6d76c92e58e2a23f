// The options that every program built on the driver takes.
#pragma once

#include "tests/playtest/Driver.h"

namespace CLI {
class App;
}

namespace playtest {

void addOptions(CLI::App& app, Options& options);

}  // namespace playtest
