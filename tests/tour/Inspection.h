// What can be wrong with the labels of a screen, told without drawing it.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace tour {

struct Fault {
    std::string text;
    std::string problem;
};

// The visible labels of that branch that have a text, without the copies that make an outline.
std::vector<stage::Label*> labelsIn(const stage::Node* root);

std::vector<Fault> inspect(const std::vector<stage::Label*>& labels);

}  // namespace tour
