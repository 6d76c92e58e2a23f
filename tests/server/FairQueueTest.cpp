// The order in which the server takes the requests of many addresses.
#include "server/FairQueue.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

TEST(FairQueue, TakesOneOfEachKeyInTurnWhateverWasTakenOut) {
    server::FairQueue<std::string, std::string> queue;
    for (const char* item : {"a1", "a2", "a3"}) queue.push("a", item);
    queue.push("b", "b1");
    queue.push("c", "c1");
    queue.push("c", "c2");
    queue.push("d", "d1");
    // A key whose items were all taken out has no turn left, and a new item of it takes one turn, not two.
    queue.remove("b", "b1");
    queue.remove("d", "d1");
    queue.remove("c", "c3");
    queue.push("b", "b2");
    EXPECT_EQ(queue.size(), 6u);

    std::vector<std::string> taken;
    while (!queue.empty()) taken.push_back(queue.pop());
    EXPECT_THAT(taken, testing::ElementsAre("a1", "b2", "c1", "a2", "c2", "a3"));
}

}  // namespace
