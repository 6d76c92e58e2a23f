// How far the restaurant is from its next level, as the upgrade panel shows it.
#pragma once

#include <string>

struct BVDetailedLevelVO;

struct BVUpgradeSituationVO {
    bool canUpgrade = false;
    float ratio = 0.0f;
    int done = 0;
    int needed = 0;
    std::string text;
    const BVDetailedLevelVO* level = nullptr;
};
