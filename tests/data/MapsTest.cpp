// On the shipped maps, as the engine reads them, the game's own path finder gets everybody where the rules send them.
#include <gtest/gtest.h>

#include "engine/platform/PropertyList.h"
#include "engine/tilemap/TileMap.h"
#include "tests/support/Sandbox.h"
#include "world/BVTrackFinder.h"

namespace {

// Pixels along one side of a tile.
constexpr int kGrid = 24;
constexpr int kQueueColumns = 5, kQueueRows = 9;
constexpr int kCartQueueColumns = 4, kCartQueueRows = 6;

struct Tile {
    int x, y;
};

class ShippedMap : public testing::TestWithParam<int> {
protected:
    // ASSERT_NE returns from the function it stands in, which a constructor does not allow.
    void SetUp() override {
        map = stage::TileMap::load("NewMap/scene" + std::to_string(GetParam()) + ".tmx");
        ASSERT_NE(map.get(), nullptr);
    }

    // Has to come before connected, as it decides which layer blocks the way.
    void walkOn(const char* layer) {
        finder.loadObstruct(map->layer(layer), {static_cast<float>(map->columns()), static_cast<float>(map->rows())});
    }
    Tile tileOf(const stage::MapObject& object) const {
        // Turns the y axis round: in a map of 40 rows, y = 100 gives (960 - 100) / 24, which is
        // row 35.
        return {static_cast<int>(object.x) / kGrid, (map->rows() * kGrid - static_cast<int>(object.y)) / kGrid};
    }
    bool connected(Tile a, Tile b) {
        // An empty path means that there is no way. Both directions are searched, so that a place
        // which can be entered but not left fails too.
        return !finder.find(a.x, a.y, b.x, b.y).empty() && !finder.find(b.x, b.y, a.x, a.y).empty();
    }

    support::Sandbox sandbox;
    stage::Ref<stage::TileMap> map;
    BVTrackFinder finder;
};

TEST_P(ShippedMap, CustomersGetToEveryPlaceAndBack) {
    walkOn("obstruct");
    const Tile spawn = tileOf(*map->findObject("meta", "spawn"));
    const stage::Value carts = stage::loadPropertyList("medical-carts.plist");
    // Without carts, the loop over them would check nothing and the case could still pass.
    ASSERT_FALSE(carts.asArray().empty());

    int seats = 0, lines = 0;
    for (const stage::MapObject& marker : map->objects("meta")) {
        const Tile tile = tileOf(marker);
        const auto expectReached = [&](int dx, int dy, int columns, int rows) {
            for (int i = 0; i < columns * rows; ++i) {
                // i runs through the rectangle row by row: with 5 columns, 7 is column 2 of row 1,
                // both counted from 0.
                const Tile place{tile.x + dx + i % columns, tile.y + dy + i / columns};
                EXPECT_TRUE(connected(spawn, place)) << marker.name << " at " << place.x << ", " << place.y;
            }
        };
        seats += marker.name == "dining";
        lines += marker.name == "line";
        if (marker.name == "line") {
            // A line marker on tile 10, 20 has its queue on columns 9 to 13 and rows 21 to 29.
            expectReached(-1, 1, kQueueColumns, kQueueRows);
        } else if (marker.name.starts_with("Hospital_")) {
            for (const stage::Value& cart : carts.asArray()) {
                // lineOffsetY gives the last of the six rows, so an offset of 2 covers -3 to 2.
                // Each cart in the list is tried at each of these markers.
                expectReached(cart["lineOffsetX"].asInt(), cart["lineOffsetY"].asInt() + 1 - kCartQueueRows,
                              kCartQueueColumns, kCartQueueRows);
            }
        } else if (marker.name == "dining" || marker.name == "hospital_gate" || marker.name.starts_with("stay")) {
            expectReached(0, 0, 1, 1);
        }
    }
    EXPECT_GT(lines, 0);
    EXPECT_GT(seats, 25 * lines);
}

TEST_P(ShippedMap, TheWaitersCanSwapSeats) {
    walkOn("obstruct2");
    EXPECT_TRUE(connected(tileOf(*map->findObject("deco", "automatic-service_face")),
                          tileOf(*map->findObject("deco", "automatic-service_back"))));
}

// Range leaves out its end, so this covers scenes 1 to 5.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedMap, testing::Range(1, 6));

}  // namespace
