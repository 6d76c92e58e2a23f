/*
 * Pins small helpers to fixed inputs and results: tile arithmetic, text handling, shuffling, the
 * cap inset table and the choice of language. utmath::config sets the map size for the conversions
 * after it, so it is called before each group of them. The language cases place their inputs in
 * the system language, the settings or a resource root within a Sandbox, and then call
 * UTLanguage::reload to have them taken up.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/CapInsets.h"
#include "core/MD5.h"
#include "core/UTLanguage.h"
#include "core/UTMath.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/Sandbox.h"

namespace {

using stage::Vec2;
using testing::ElementsAre;

TEST(TileGeometry, ConvertsBothWaysAndHalvesAnOddWidthDownwards) {
    utmath::config(20, 20);
    EXPECT_EQ(utmath::calcPxPos(0, 0), Vec2(456, 456));
    EXPECT_EQ(utmath::calcTilePos(456, 456), Vec2(0.5, 0.5));
    EXPECT_EQ(utmath::calcPxPosCenter(3, 1), Vec2(528, 408));
    EXPECT_EQ(utmath::calcTilePosCenter(528, 420), Vec2(3.5, 1.5));
    EXPECT_EQ(utmath::calcPxPosCenter2(3, 1, 2, 1), Vec2(516, 408));

    utmath::config(21, 20);
    EXPECT_EQ(utmath::calcPxPos(0, 0), Vec2(480, 456));
    EXPECT_EQ(utmath::calcTilePos(480, 456), Vec2(1, 0));
}

TEST(TileGeometry, OrdersRowsThenColumnsAndSpreadsAPlatesFood) {
    // The results fit row * 10000 + column * 10 + the last argument: 2, 3 and 1 give 20031. Column
    // 99 in row 1 reaches 10999, still below the 20000 of row 2.
    EXPECT_EQ(utmath::calcZOrder(3, 2, 1), 20031);
    EXPECT_LT(utmath::calcZOrder(99, 1, 9), utmath::calcZOrder(0, 2, 0));
    const std::pair<int, utmath::PlateOffset> cases[]{
        {0, {0, 14, 0}}, {1, {10, 14, 0}}, {2, {0, 18, -1}}, {3, {-10, 14, 0}}, {4, {0, 10, 1}}, {5, {0, 14, 0}},
    };
    for (const auto& [index, offset] : cases) EXPECT_EQ(utmath::calcFoodInPlate(index), offset) << index;
}

TEST(TextHelpers, SplitReplaceAndDigest) {
    // Three separators give four pieces, even where nothing stands between or after them.
    EXPECT_THAT(utmath::split("a;;b;", ";"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(utmath::split("", ";"), ElementsAre(""));
    std::string text = R"(\a\)";
    // The replacement contains the searched text, so the search has to continue behind what it
    // inserted; two backslashes become four.
    EXPECT_EQ(utmath::replace_all_distinct(text, "\\", "\\\\"), R"(\\a\\)");
    EXPECT_EQ(MD5("").toStr(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Shuffle, ReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. With a uniform shuffle, the chance that 200 rounds miss one is
    // about 1 in 10^15.
    for (int round = 0; round < 200; ++round) {
        std::vector list{1, 2, 3};
        VECTOR_SHUFFLE(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CapInsets, NameEachFrameOnceAndGiveOthersTheSmallestCentre) {
    std::set<std::string_view> names;
    // insert reports false for a name that is already there, so a repeated frame fails under its
    // own name.
    for (const CapInsets& entry : S9_CAP_INSETS) EXPECT_TRUE(names.insert(entry.frame).second) << entry.frame;
    EXPECT_EQ(names.size(), 39u);
    EXPECT_EQ(capInsetsOf("button_Unavailable"), stage::Rect(16, 16, 16, 16));
    EXPECT_EQ(capInsetsOf("mainframe_0_pressed"), stage::Rect(10, 100, 10, 10));
    EXPECT_EQ(capInsetsOf("no such frame"), stage::Rect(0, 0, 1, 1));
}

TEST(Language, FollowsTheSystemUnlessThePlayerHasChosen) {
    const support::Sandbox sandbox;
    // A chosen value of 0 leaves the decision to the system and 11 overrides it; the unknown 99
    // ends in English but stays in the settings. systemIsZh does not depend on chosen, and it is
    // false for zh_TW.
    const struct {
        const char* system;
        int chosen;
        const char* code;
        bool systemIsZh;
    } cases[]{
        {"zh_TW", 0, "Zh_Hant", false}, {"zh_CN", 0, "Zh", true},   {"pt_PT", 0, "Pt_Br", false},
        {"ko_KR", 0, "Kr", false},      {"it_IT", 0, "En", false},  {"id_ID", 0, "En", false},
        {"zh_CN", 11, "Id", true},      {"de_DE", 99, "En", false},
    };
    for (const auto& given : cases) {
        stage::overrideSystemLanguage(given.system);
        stage::settings().set("lang", given.chosen);
        UTLanguage::reload();
        EXPECT_EQ(UTLanguage::getLangCode(), given.code) << given.system;
        EXPECT_EQ(UTLanguage::isSystemZH(), given.systemIsZh) << given.system;
        EXPECT_EQ(stage::settings().getInt("lang"), given.chosen);
    }
}

TEST(Language, LooksTextsUpAndShowsTheKeyOfAMissingOne) {
    const support::Sandbox sandbox;
    stage::files::setResourceRoot(sandbox.profile.path());
    // The later entry for n replaces the earlier one, an entry without a key must not disturb the
    // rest, and half has no German text.
    sandbox.profile.write("strings.plist", R"(<plist><array>
        <dict><key>key</key><string>n</string><key>English</key><string>replaced</string></dict>
        <dict><key>English</key><string>no key</string></dict>
        <dict><key>key</key><string>n</string><key>English</key><string>%d guests</string>
              <key>German</key><string>%d Gäste</string></dict>
        <dict><key>key</key><string>half</string><key>English</key><string>100%</string></dict></array></plist>)");

    UTLanguage::reload();
    EXPECT_EQ(tr("n", 3), "3 guests");
    EXPECT_EQ(tr("half"), "100%");

    UTLanguage::setLang(UTLanguage::LANG_DE);
    // There is no fallback to English: the missing text shows as its key and is recorded in
    // badAssets.
    EXPECT_EQ(tr("half"), "{half}");
    EXPECT_EQ(tr("n", 3), "3 Gäste");
    EXPECT_THAT(stage::badAssets(), testing::Contains("text half"));
    // A newly built Settings sees 6, so setLang has stored the language and not just switched it
    // in memory.
    EXPECT_EQ(stage::Settings().getInt("lang"), 6);
}

}  // namespace
