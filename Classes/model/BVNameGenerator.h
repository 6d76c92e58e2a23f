// Makes up customers' names from a family name and a given name.
#pragma once

#include <string>

class BVNameGenerator {
public:
    static std::string create();
};
