/*
 * Builds the shipped map layouts with deliberate mistakes and compares the decorations' drawings,
 * catalogue and prices. The layout tests go through complaint(), which copies the maps to a
 * temporary folder, adds a line, builds and checks the result, and returns the error's text or
 * nothing. The decoration tests read the sprite sheets and the price table directly, and hold them
 * against the catalogue compiled into the map tools.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "tools/maps/Builder.h"
#include "tools/maps/Catalogue.h"
#include "tools/maps/Checks.h"
#include "tools/maps/Script.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kSources = fs::path(MOSSGATE_SOURCE_DIR) / "res";

/// What the build says about the first restaurant with one more line in its layout.
std::string complaint(const std::string& extraLine, int level = 1, int lines = 2) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("mossgate-layout-" + std::to_string(getpid()));
    fs::copy(kSources / "maps", folder);
    std::ofstream(folder / "edited.layout") << "include scene1.layout\n" << extraLine << '\n';
    std::string message;
    try {
        maps::checkMap(maps::buildMap(folder / "edited.layout"), level, lines);
    } catch (const maps::LayoutError& error) {
        message = error.what();
    }
    // The next call uses the same folder name, and fs::copy fails on files that already exist, so
    // the folder has to go.
    fs::remove_all(folder);
    return message;
}

TEST(Layout, MistakesStopTheBuild) {
    // The untouched layout must pass first; only then can a complaint below be put down to its
    // added line.
    EXPECT_EQ(complaint(""), "");
    // Each fragment need only occur somewhere in the message. "3..1" is a range that ends before
    // it starts, and "include edited.layout" makes the file include itself.
    const std::pair<const char*, const char*> cases[] = {
        {"prop unicorn 0 11", "edited.layout:2: \"unicorn\" is not in the catalogue"},
        {"prop fern 0 -10", "fern meets line at tile 0 -10"},
        {"prop fern 0 5", "fern meets a place of line"},
        {"prop fern 500 0", "outside the map"},
        {"prop fern $nowhere 0", "$nowhere has no value"},
        {"prop fern 3..1 0", "is empty"},
        {"include edited.layout", "edited.layout:"},
        {"marker carema 12 11", "exactly one \"carema\""},
        {"prop statue -10 -1", "exactly two statues"},
        {"fence picket -8..-5 20", "customers cannot reach \"dining\""},
        {"fence picket -11 -37..-28\nfence picket -17..-11 -28", "staff cannot walk"},
        {"carpet runner -17..13 -10..19", "tiles of carpet"},
    };
    for (const auto& [line, expected] : cases) EXPECT_THAT(complaint(line), HasSubstr(expected)) << line;
}

TEST(Layout, MustSuitItsLevel) {
    EXPECT_THAT(complaint("", 2), HasSubstr("hospital_gate"));
    EXPECT_THAT(complaint("", 1, 3), HasSubstr("needs 3 lines"));
    EXPECT_THAT(complaint("marker line 36 0", 1, 3), HasSubstr("needs more than 75"));
}

TEST(Decorations, EveryOneIsDrawnAndEveryVariantHasAPrice) {
    std::set<std::string> drawn, variants;
    for (const char* sheet : {"sceneobj3.plist", "sceneobj4.plist"}) {
        pugi::xml_document plist;
        ASSERT_TRUE(plist.load_file((fs::path(MOSSGATE_RES_DIR) / sheet).c_str()));
        // Takes the first frame of each variant: "fern_m02_f00" gives the name "fern" and the
        // variant "2". Other frames and the sheet's other keys do not match and are passed over.
        const std::regex firstFrame("(.+)_m0(\\d)_f00");
        for (const pugi::xpath_node& key : plist.select_nodes("/plist/dict/dict/key")) {
            std::cmatch name;
            if (!std::regex_match(key.node().child_value(), name, firstFrame)) continue;
            drawn.insert(name[1]);
            // A statue's variant follows the restaurant's level and is not for sale.
            if (name[2] != "0" && name[1] != "statue") variants.insert(name.format("$1,$2"));
        }
    }
    // This runs one way: a drawing without a catalogue entry is no failure here.
    for (const maps::Prop& prop : maps::kProps) EXPECT_TRUE(drawn.contains(std::string(prop.name))) << prop.name;

    std::set<std::string> priced;
    std::ifstream table(kSources / "tables/decoration.csv");
    std::string row;
    // The first getline takes the header row, so that it is not read as a price.
    for (std::getline(table, row); std::getline(table, row);) {
        const auto fields = maps::split(row, ',');
        priced.insert(fields.at(0) + "," + fields.at(1));
    }
    // Equality catches both a drawn variant without a price and a price without a drawing, and
    // ContainerEq lists the entries that differ.
    EXPECT_THAT(variants, testing::ContainerEq(priced));
}

// The game shifts decorations of these names by fixed amounts, which would put our drawings in the wrong place.
TEST(Decorations, NoneTakesANameThatTheGameMoves) {
    for (const char* moved : {"office", "sm_tools", "anquandiyi", "potato&noodles", "plant1", "bike", "cook_cloth",
                              "cook_dec", "sex_desk", "npc_desk", "charts", "left_06_special", "safetyFirst",
                              "Guard_Room", "Fence", "Hospital_Logo", "Hospital_Logo_2"}) {
        EXPECT_EQ(maps::indexOf(maps::kProps, moved), -1) << moved;
    }
}

}  // namespace
