// The daily mini-tasks.
#pragma once

#include <string>

class BVTaskModel {
public:
    static BVTaskModel* getInstance();

    void addTaskCountByKey(const std::string& key, int amount);
    void recurit_customer(int count, int detailedId);
    void statifySpecificCustomer(int count, int detailedId);
};
