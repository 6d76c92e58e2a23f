/*
 * Checks the number rules and the loading of the data tables, first with small made-up tables and
 * then with those that ship. The GameData tests overwrite a table, load it through the model and
 * ask the model what it made of it. The shipped data is loaded in a sandbox and asked for its
 * texts in both languages; whatever the engine noted as a bad asset on the way fails the test at
 * the end.
 */
#include "core/UTLanguage.h"
#include "engine/base/Log.h"
#include "model/rule.h"
#include "tests/model/SmallRestaurant.h"

using testing::ElementsAre;
using testing::Field;
using GameData = SmallRestaurant;

TEST(Rules, CountsAreShortenedToThreeDigits) {
    const std::pair<int, const char*> cases[] = {{-5, "-5"},           {999'999, "999999"},     {1'000'000, "1M"},
                                                 {1'234'567, "1.23M"}, {999'499'999, "999M"},   {999'500'000, "1B"},
                                                 {999'600'000, "1B"},  {2'147'483'647, "2.15B"}};
    // Shortening starts at a million. 999,499,999 rounds to 999M, while 999,500,000 would round to
    // 1000M and so moves up to 1B.
    for (const auto& [count, text] : cases) EXPECT_EQ(rule::toNum(count), text);
}

TEST(Rules, EveryTwoMinutesBegunCostOneRenqi) {
    // The time is divided by 120 and rounded up: 121 seconds give 2 and 3600 give 30. Nothing
    // left, or less than nothing, still costs 1.
    for (const auto& [seconds, price] : {std::pair{-5, 1}, {0, 1}, {120, 1}, {121, 2}, {3600, 30}}) {
        EXPECT_EQ(rule::requireRenQi4Seconds(seconds), price) << seconds;
    }
}

TEST_F(GameData, MachineTablesAreMergedAndLongFoodBuildsCutToTenMinutes) {
    model.loadDetailedData();
    const auto hasId = [](int id) { return Field(&BVDetailedFoodMachineVO::id, id); };
    // The setup list offers the first level of each kind; higher levels are reached by upgrading.
    EXPECT_THAT(model.getDMachineListForSetup(), ElementsAre(hasId(1001), hasId(2001), hasId(3001), hasId(100001)));
    for (const auto& [id, seconds] :
         {std::pair{1002, 3000}, {2001, 3600}, {3001, 3600}, {1003, 6600}, {100001, 7199}}) {
        EXPECT_EQ(model.tables.machineKind(id)->buildDuration, seconds) << id;
    }
    EXPECT_THAT(model.getBuffListBySauceName("SzeChuanSauce_04"), ElementsAre(Field(&SauceFact::buffFactor, 1.5)))
        << "a gap in the numbering ends the list";
}

TEST_F(GameData, AStrictTableRefusesARowThatLacksAKey) {
    // The row fills both columns of its header, so what the loader lacks is a column that the
    // header does not name. It must throw rather than carry on with a default.
    tables.write("monopoly-requirements", {"mpg_cash,mpg_ticket", "100,5"});
    EXPECT_THROW(model.loadDetailedData(), std::runtime_error);
}

TEST_F(GameData, ACustomerPickedByKindHasAnyLevelOrNone) {
    tables.write("customer", {"id", "1001", "1005", "1006", "2003"});
    model.loadDetailedData();
    std::set<int> picked;
    // The draw is random: a level without a row gives null, counted as 0, and 1006 lies beyond the
    // levels drawn. A hundred draws make it unlikely that one of the three results fails to turn
    // up.
    for (int draw = 0; draw < 100; ++draw) {
        const BVDetailedCustomerVO* customer = model.pickDCustomerByType(1);
        picked.insert(customer ? customer->id : 0);
    }
    EXPECT_THAT(picked, ElementsAre(0, 1001, 1005));
}

TEST_F(GameData, TalkBelongsToTheLevelsThatItsRowNames) {
    tables.write("customer-talk", {"id,level,chat,timing", "1,2,查看,1", "2,4,查看,1"});
    model.loadLocalizedDetailedData();
    EXPECT_EQ(model.pickDCustomerTalk(1, 2, 1), tr("查看"));
    // Level 4 has talk, but for type 2; type, level and timing must all fit, or the text is empty.
    EXPECT_EQ(model.pickDCustomerTalk(1, 4, 1), "");
    EXPECT_EQ(model.pickDCustomerTalk(1, 2, 2), "");
    EXPECT_EQ(model.pickChatByRole(999), "");
}

TEST(ShippedData, LoadsAndHasTheTextsThatTheModelAsksFor) {
    const support::Sandbox sandbox;
    const support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    model.loadDetailedData();
    model.loadCustomerSickData();
    model.loadLocalizedDetailedData();

    for (const auto language : {UTLanguage::LANG_EN, UTLanguage::LANG_ZH}) {
        UTLanguage::setLang(language);
        // The names are dropped on purpose: a text that cannot be found is expected among the bad
        // assets at the end.
        for (const auto* kind : model.tables.machineKindList) model.getFoodMachineName(kind->id);
        for (const int vipType : vip::kAllTypes) {
            // A leftover %d or %% would mean that the description was shown without being
            // formatted.
            EXPECT_THAT(model.getVipCustomerDesc(vipType), testing::Not(testing::ContainsRegex("%d|%%")));
        }
        for (const auto& [id, kind] : model.tables.customerKinds) {
            EXPECT_NE(model.pickDCustomerTalk(kind.type, kind.level, 1), "") << id;
        }
        EXPECT_NE(model.pickChatByRole(101), "");
    }
    EXPECT_THAT(stage::badAssets(), testing::IsEmpty());
}
