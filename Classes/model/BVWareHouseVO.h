// The sauce warehouse and its stacks. A stack disappears with its last unit, so remember its unique id, never its
// address.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct SauceStackVO {
    static constexpr int kMaxCount = 99;

    int uniqueID = 0;
    std::string foodResID;
    int count = 0;
};

struct BVWareHouseVO {
    SauceStackVO* stackById(int uniqueID) {
        const auto found = std::ranges::find(stacks, uniqueID, &SauceStackVO::uniqueID);
        return found == stacks.end() ? nullptr : &*found;
    }

    bool locked = true;
    int capacity = 5;  // stacks
    bool multiItem = true;
    int unlockNeeds = 20000;  // cash
    std::vector<SauceStackVO> stacks;
};
