// The panels that the restaurant's screen can show, each with a way to make it from the running game's own records.
#pragma once

#include <functional>
#include <string>
#include <vector>

class IStackablePanel;

namespace benchmark {

struct Panel {
    std::string name;
    std::function<IStackablePanel*()> make;
};

// The restaurant needs a line with a machine, customers and a medical cart.
std::vector<Panel> panels();

}  // namespace benchmark
