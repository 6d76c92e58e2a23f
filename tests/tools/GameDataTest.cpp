// The data build refuses broken sources, and says where they are broken.
#include "tools/data/GameData.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "tools/data/AskedKeys.h"

namespace gamedata {
namespace {

using testing::HasSubstr;

// The real data is read from disk once, on first use, and shared by the tests. It is const, so a
// test that wants to break something has to copy it first.
const GameData& sources() {
    static const GameData data = GameData::read(MOSSGATE_SOURCE_DIR "/res");
    return data;
}

// Turns the outcome of an action into text that a case can be compared with. Only a DataError
// counts as a complaint; any other exception passes through and fails the test. An action that
// succeeds gives "no complaint", which the cases below use as their expected result for valid
// input.
std::string complaintOf(auto action) {
    try {
        action();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no complaint";
}

// Builds a complete set of languages out of two sources: zh gets the Chinese one, and each of the
// other ten gets the English one. A case therefore only has to spell out the pair that differs.
// The check comes after the loop because it compares languages with each other and would miss
// those not yet read.
Texts texts(const std::string& english, const std::string& chinese) {
    Texts result;
    for (const std::string code : {"en", "zh", "zh-Hant", "ja", "ru", "de", "ko", "es", "pt-BR", "fr", "id"}) {
        std::istringstream in(code == "zh" ? chinese : english);
        result.read(code, in);
    }
    result.check();
    return result;
}

// Each case spoils one cell of otherwise valid data, so the complaint can only stem from that
// cell.
TEST(GameData, ABrokenCellIsReportedWithItsFileAndLine) {
    const struct {
        std::string table;
        int row;
        const char* column;
        const char* cell;
        const char* problem;
    } cases[] = {
        {"customer", 6, "req1", "99001", "no machine makes food 99001"},
        {"customer", 6, "req3", "1001", "empty requirements must come last"},
        {"customer", 3, "checkoutDuration", "0", "checkoutDuration must be above 0"},
        {"customer", 3, "orderEarn", "3000000000", "orderEarn is not a whole number"},
        {"foodmachine", 2, "id", "1004", "id must be 1003"},
        {"foodmachine", 2, "foodResId", "", "foodResId is missing"},
        {"sauce-machine", 0, "productionRate", "0", "productionRate must be above 0"},
        {"customer-sick", 0, "sickType", "1 5", "no sickness 5"},
        {"medical-carts", 0, "resId", "tea_tent_cart", "resId needs exactly one underscore"},
        {"levels", 1, "conditionCustomerNum", "9", "a level has one condition"},
        {"task", 0, "taskDescKey", "juggle", "there is no text for the key juggle"},
        {"task", 0, "relatedKey", "population", "this task can be drawn at a population of 0"},
        {"task", 2, "taskDescKey", "recruit_customers", "recruit_customers is taken or belongs to no kind of task"},
        {"task", 0, "taskDescKey", "SVR_ERR_1", "SVR_ERR_1 is taken or belongs to no kind of task"},
        {"decoration", 1, "mutantId", "3", "mutantId must be 2"},
        {"tvman-rewards", 2, "times", "1", "times must rise from 0"},
        {"monopoly-blocks", 0, "shouldImplementImmediately", "1", "penalties and stock moves apply at once"},
        {"boards/boards", 1, "route", "D3 L3 U3 R2", "the route is not a closed loop"},
        {"boards/boards", 1, "route", "D3 U3", "the route crosses itself"},
        {"boards/scenery", 0, "plan", "~~=~", "the plan's road does not follow the route"},
        {"boards/scenery", 0, "plan", "~~?~", "no prop has the mark ?"},
    };
    for (const auto& broken : cases) {
        // A fresh copy for each case keeps the damage of one from reaching the next.
        GameData data = sources();
        // at() throws for a column that does not exist, where operator[] would add it and leave
        // the real cell intact.
        data.tables.at(broken.table).at(broken.row).cells.at(broken.column) = broken.cell;
        // Rows count from 0, while lines count from 1 and the header takes the first, hence the 2:
        // row 6 of customer is reported as customer.csv:8.
        EXPECT_THAT(complaintOf([&] { data.compile(); }),
                    HasSubstr(broken.table + ".csv:" + std::to_string(broken.row + 2) + ": " + broken.problem));
    }
}

TEST(GameData, BrokenTextsAreReportedWithTheirLine) {
    const struct {
        const char* english;
        const char* chinese;
        const char* complaint;
    } cases[] = {
        {"a = A\nb = B", "a = 甲", "text/en.txt:2: b is missing from text/zh.txt"},
        {"a = A", "a = 甲\nb = 乙", "text/zh.txt:2: b is missing from text/en.txt"},
        {"a = %d of %s", "a = %s的%d", "text/zh.txt:1: the placeholders differ"},
        {"a = %d% off", "a = 减%d%%", ".txt:1: a percent sign in a format must be doubled"},
        {"a = A\n\na = B", "a = 甲", "text/en.txt:3: a has another text at text/en.txt:1"},
        {"a =", "a = 甲", "text/en.txt:1: expected `key = text`"},
        {"a = 50% off\na = 50% off", "# note\na = 减50%", "no complaint"},
    };
    for (const auto& [english, chinese, complaint] : cases) {
        EXPECT_THAT(complaintOf([&] { texts(english, chinese); }), HasSubstr(complaint));
    }
}

TEST(GameData, EveryKeyThatTheCodeAsksForHasATextAndNoTextIsIdle) {
    // The first case asks for a and b1 through both branches of the conditional and takes b2 from
    // the list; "x", "y", "_z" and "b%d" must not be reported as keys without a text. In the
    // fourth, {a,b1} stands for two keys and b{1..3} for b1, b2 and b3, of which b3 has no text.
    const struct {
        const char* code;
        const char* list;
        const char* complaint;
    } cases[] = {
        {R"( tr(on ? "a" : "b1", f("x")); s.substr("y"); tr(k + "_z"); tr(format("b%d", n)))", "b2", "no complaint"},
        {"\naddLabel({.key = \"c\"});", "a b*", "Panel.cpp:2: c has no text"},
        {R"( setTitle(on ? "a" : "c"))", "b*", "Panel.cpp:1: c has no text"},
        {"", "# note\n{a,b1} b{1..3}", "indirect.keys:2: b3 has no text"},
        {R"( {.caption = "a"})", "b1", "nothing asks for the text b2"},
    };
    // Just three keys exist, the same in each language, so a missing or idle key can only come
    // from the case's code and list.
    const std::string lines = "a = A\nb1 = B\nb2 = B";
    for (const auto& [code, list, complaint] : cases) {
        AskedKeys asked;
        std::istringstream codeIn(code);
        std::istringstream listIn(list);
        asked.readCode("Panel.cpp", codeIn);
        asked.readList(listIn);
        EXPECT_THAT(complaintOf([&] { asked.check(texts(lines, lines)); }), HasSubstr(complaint));
    }
}

// A code that our server may send and that has no text would reach the player as its bare key.
TEST(GameData, EveryCodeThatTheServerSendsHasAText) {
    std::ifstream header(MOSSGATE_SOURCE_DIR "/Classes/net/Protocol.h");
    const std::string source{std::istreambuf_iterator<char>(header), {}};
    const size_t begin = source.find("namespace ResultCode");
    // Also stops here when the header could not be read, since the source is then empty. Going on
    // would make substr throw.
    ASSERT_NE(begin, std::string::npos);
    // The block ends at the first closing brace, so the namespace must not contain braces of its
    // own.
    const std::string codes = source.substr(begin, source.find('}', begin) - begin);
    // Only a number followed by a comma is found. A code written without one would go unchecked.
    const std::regex value("= (\\d+),");
    int found = 0;
    for (std::sregex_iterator code(codes.begin(), codes.end(), value), end; code != end; ++code, ++found) {
        EXPECT_TRUE(sources().texts.has("SVR_ERR_" + (*code)[1].str())) << (*code)[1];
    }
    // Without this the test would pass if the pattern matched nothing at all.
    EXPECT_GT(found, 20);
}

// German stands for the languages that the helper fills with the English source, so its result is
// the English pattern around the English name. The backslash and n in that source become a real
// line break.
TEST(GameData, DerivedTextsFollowTheirLanguage) {
    Texts both = texts("name = Hen\\nHouse\npattern = Grand %s", "name = 母鸡\npattern = %s王");
    both.derive("grand", "name", "pattern");
    const Row row = both.table().front();
    EXPECT_EQ(row.text("key"), "grand");
    EXPECT_EQ(row.text("Chinese Simplified"), "母鸡王");
    EXPECT_EQ(row.text("German"), "Grand Hen\nHouse");
}

// Covers lines that end in CR LF, a column whose heading starts with # and is dropped, and a
// quoted cell in which a comma is plain text and a doubled quote means one quote.
TEST(GameData, ReadsWhatASpreadsheetWrites) {
    std::istringstream in("id,#note,name\r\n7,ignored,\"a, \"\"b\"\"\"\r\n");
    const Table table = readCsv(in, "t.csv");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].cells, (std::map<std::string, std::string>{{"id", "7"}, {"name", "a, \"b\""}}));
}

}  // namespace
}  // namespace gamedata
