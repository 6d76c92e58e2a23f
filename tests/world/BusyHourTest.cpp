// An hour in the largest restaurant, full to its last place. MOSSGATE_HOURS makes it more.
#include <malloc.h>

#include <cstdlib>

#include "features/BVTimeModel.h"
#include "tests/world/OpenRestaurant.h"
#include "world/VWCustomer.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kRoundSeconds = 600;
constexpr int kRoundsPerHour = 6;

int rounds() {
    if (const char* hours = std::getenv("MOSSGATE_HOURS")) return std::atoi(hours) * kRoundsPerHour;
#ifdef __SANITIZE_ADDRESS__
    // Under the sanitizers the whole hour would take minutes.
    return 2;
#else
    return kRoundsPerHour;
#endif
}

std::size_t allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t nodesIn(const stage::Node* node) {
    std::size_t count = 1;
    for (const stage::Node* child : node->children()) count += nodesIn(child);
    return count;
}

// The hour's thousands of saves would spend minutes waiting for a disk.
struct ProfileInMemory {
    ProfileInMemory() {
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
};

class BusyHour : ProfileInMemory, public OpenRestaurant {
protected:
    static int now() { return BVTimeModel::getInstance()->getLocalTimeStamp(); }

    // Recruits who have come since are left out, and so are those of them who wait for a cart.
    static void expectAllToHaveEatenSince(int time, const std::vector<BVCustomerVO*>& guests) {
        for (const BVCustomerVO* guest : guests) {
            const VWCustomer* customer = scene().getCustomerById(guest->id);
            if (!customer || customer->getState() == CUSTOMER_SICK) continue;
            EXPECT_GT(guest->lastHungryTime, time) << "in state " << customer->getState();
        }
    }

    // A line that miscounts those on their way is shunned, or overrun, from then on.
    static void expectLinesToKnowTheirLoad() {
        for (const auto& [lineX, line] : model().lines) {
            const auto isBoundHere = [&](const BVCustomerVO* guest) { return model().currentLineOf(guest) == line; };
            EXPECT_EQ(line->incoming, std::ranges::count_if(model().customers, isBoundHere)) << lineX;
        }
    }
};

TEST_F(BusyHour, EverybodyKeepsEatingAndNothingPilesUp) {
    constexpr std::size_t kMegabyte = 1 << 20;
    open("given restaurant 5 8 200\ngiven cash 100000000");
    std::vector<std::size_t> nodes, bytes;
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE(round);
        const std::vector<BVCustomerVO*> guests = model().customers;
        const int start = now();
        game.wait(kRoundSeconds);
        expectAllToHaveEatenSince(start, guests);
        expectLinesToKnowTheirLoad();
        EXPECT_GE(scene().customers().size(), 190u);
        nodes.push_back(nodesIn(&scene()));
        game.forgetLog();
        bytes.push_back(allocatedBytes());
        std::cout << nodes.back() << " nodes, " << bytes.back() << " bytes" << std::endl;
    }
    EXPECT_LT(std::ranges::max(nodes), nodes.front() * 1.1);
    EXPECT_LT(std::ranges::max(bytes), bytes.front() + 2 * kMegabyte);
    if (rounds() > kRoundsPerHour) {
        EXPECT_LT(std::ranges::max(bytes), bytes[kRoundsPerHour - 1] * 1.05);
    }
    game.run("expect missing empty");
}

}  // namespace
