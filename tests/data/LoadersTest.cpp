// The game's own loaders read the shipped tables, and every text that a table leads to exists.
#include <gmock/gmock.h>

#include "boardgame/BVMonoPolyGameModel.h"
#include "core/UTLanguage.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A missing text comes back as its key in braces, such as {half}. Emptiness is tested first
// because front() on an empty string is undefined.
MATCHER(IsAText, "is neither empty nor a key in braces") {
    return !arg.empty() && arg.front() != '{';
}

class ShippedData : public testing::Test {
protected:
    // The members are already built when this body runs: first sandbox and platform, then the
    // reference to the model. tables refers to the model's own tables and so shows what these
    // calls load.
    ShippedData() {
        model.loadDetailedData();
        model.loadCustomerSickData();
        model.loadLocalizedDetailedData();
    }

    // Looks texts up in the language set last, by the keys that the tables lead to: a sauce's
    // name, alone and with _desc, a cart's id behind a fixed prefix, and four moments of talk for
    // each customer.
    void expectTexts() const {
        const auto text = [](const std::string& key) { return UTLanguage::getLocalizedString(key); };
        for (const auto* machine : tables.machineKindList) {
            EXPECT_THAT(model.getFoodMachineName(machine->id), IsAText());
            EXPECT_THAT(model.getFoodMachineDesc(machine->type, 3), IsAText());
        }
        for (const auto& [sauce, machine] : tables.sauceKinds) {
            EXPECT_THAT(text(sauce), IsAText());
            EXPECT_THAT(text(sauce + "_desc"), IsAText());
        }
        for (const auto& [id, cart] : tables.medicalCartKinds) {
            EXPECT_THAT(text("medical_cart_name_" + std::to_string(id)), IsAText());
        }
        for (const auto& [id, customer] : tables.customerKinds) {
            for (const int moment : {1, 2, 3, 4}) {
                EXPECT_THAT(model.pickDCustomerTalk(customer.type, customer.level, moment), IsAText()) << id;
            }
        }
        for (const int role : {101, 201, 301, 401}) EXPECT_THAT(model.pickChatByRole(role), IsAText()) << role;
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 17}) {
            // Formatting turns %% into a single %, so a %% left over points to a text that was
            // shown unformatted.
            EXPECT_THAT(model.getVipCustomerDesc(type), testing::AllOf(IsAText(), Not(testing::HasSubstr("%%"))));
        }
    }

    support::Sandbox sandbox;
    support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    const GameTables& tables = model.tables;
};

TEST_F(ShippedData, EveryTableArrivesWithItsColumns) {
    for (const auto* machine : tables.machineKindList) {
        // A column that was not read would leave its field empty or at 0.
        EXPECT_TRUE(!machine->foodResId.empty() && machine->buildPrice > 0 && machine->buildDuration > 0)
            << machine->id;
    }
    // Room for at least twelve kinds of food machine at each level, and one entry for each sauce.
    EXPECT_GE(tables.machineKindList.size(), 12u * kTopLevel + tables.sauceKinds.size());
    EXPECT_THAT(tables.sauceKinds, SizeIs(25));
    for (const auto& [name, sauce] : tables.sauceKinds) {
        // A wrong size ends the case here, because buffs[0] is read next.
        ASSERT_THAT(sauce->buffs, SizeIs(1)) << name;
        EXPECT_GT(sauce->buffs[0].buffFactor, 0) << name;
    }
    EXPECT_GE(tables.recruitKinds.size(), 20u);
    // One customer for each recruit kind and level: 20 kinds make 20 * kTopLevel entries.
    EXPECT_THAT(tables.customerKinds, SizeIs(tables.recruitKinds.size() * kTopLevel));
    for (const auto& [id, customer] : tables.customerKinds) {
        EXPECT_TRUE(tables.machineKind(customer.reqs[0])) << id;
        EXPECT_GT(tables.recruitKind(customer.type)->brainWashingDuration, 0) << id;
        // at() throws for a customer without an entry, which fails the case as well.
        EXPECT_THAT(parseNumberList(tables.sickTypes.at(id)), Not(IsEmpty())) << id;
        EXPECT_GT(model.getMpgTicketExplodNumByCusDetailId(id), 0) << id;
    }
    EXPECT_THAT(tables.medicalCartKinds, SizeIs(25));
    for (const auto& [id, cart] : tables.medicalCartKinds) {
        EXPECT_TRUE(!parseNumberList(cart.secureType).empty() && cart.secureRate > 0) << id;
    }
    // Ends the case before level 5 is looked up if the table is short.
    ASSERT_THAT(tables.levels, SizeIs(5));
    // The last restaurant level needs a place for each of its lines.
    EXPECT_THAT(tables.linePlaces, SizeIs(tables.restaurantLevel(5)->maxLines));
    EXPECT_THAT(tables.decorationPrices, Not(IsEmpty()));
    EXPECT_THAT(tables.npcDialogAmounts, SizeIs(6));
    EXPECT_THAT(tables.mpgRequirements, SizeIs(3));
    EXPECT_GT(model.getTVManNextReward(), 0);
}

TEST_F(ShippedData, TheTasksArriveWithTheirColumns) {
    const std::vector<MiniTaskDetailVO> tasks = BVTaskModel::loadTable();
    ASSERT_THAT(tasks, SizeIs(17));
    for (int id = 0; const MiniTaskDetailVO& task : tasks) {
        // The ids have to follow the table order without gaps, from 0 to 16.
        EXPECT_EQ(task.id, id++);
        EXPECT_THAT(tr(task.key), IsAText());
        EXPECT_TRUE(task.factorMin > 0 && task.factorMax >= task.factorMin && task.rewardFactor > 0) << task.key;
    }
}

TEST_F(ShippedData, TheBoardsArriveWithTheirColumns) {
    BVMonoPolyGameModel game;
    for (int level = 0; level < board::kLevels; ++level) {
        SCOPED_TRACE(level);
        game.initGame(level, true);
        EXPECT_GT(game.get_health_point(), 0);
        // The start is an index into the blocks, so it has to stay below their number.
        EXPECT_LT(game.getMainRoleStartBlockByLevel(level), game.get_block_list_size());
        EXPECT_GT(game.getMainRoleOffsetByLevel(level).y, 0);
        EXPECT_THAT(game.get_mpg_decs_by_level(level), Not(IsEmpty()));
        EXPECT_TRUE(game.calcPaymentVal("cus") > 0 && game.get_block_reward_value("cus") > 0);
        EXPECT_TRUE(game.shouldImplementImmediately("fine") && !game.shouldImplementImmediately("cus"));
        // The lower bound rises with the board: 10000 for level 0, 20000 for level 1.
        EXPECT_GE(tables.mpgRequirements.at(level).cash, 10000 * (level + 1));
    }
}

TEST_F(ShippedData, EverythingHasItsTextsInEveryLanguage) {
    // 0 is left out because it stands for following the system. The tables are loaded once, before
    // the first setLang, so names and talks must follow the language without being loaded again.
    for (int language = 1; language <= 11; ++language) {
        SCOPED_TRACE(language);
        UTLanguage::setLang(static_cast<UTLanguage::eLang>(language));
        expectTexts();
    }
}

}  // namespace
