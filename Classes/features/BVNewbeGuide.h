// The tutorial.
#pragma once

#include <string>

class BVNewbeGuide {
public:
    static BVNewbeGuide* getInstance();

    bool isGuided(const std::string& step);
};
