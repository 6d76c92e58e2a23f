/*
 * Checks the restaurant's tables against each other and against the texts, and throws at the first
 * row that breaks a rule. checkTables runs one check per group of tables, and they share nothing
 * but the data they read. Their order matters all the same: once checkCustomers has proved that
 * the ids run without gaps, the kind of the last customer is also the number of kinds, and the
 * checks of recruits, tickets and sicknesses use it as such. A rule about a whole table is
 * reported at its first or last row, since readCsv lets no table be empty.
 */
#include "tools/data/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "tools/data/GameData.h"

namespace gamedata {
namespace {

using Columns = std::initializer_list<const char*>;

// Sauce machines have the kinds 100, 200 and so on, and food machines stay below 100. Both look up
// their texts under "machine_name_" and the kind, so the ranges must not meet.
constexpr int kSauceKindStep = 100;
constexpr int kMostCustomerKinds = 27;
constexpr int kCartKinds = 5;
constexpr int kSicknesses = 4;
constexpr int kCartSayings = 10;
constexpr int kSecondsPerHour = 3600;
constexpr int kShortestAdvertisedBuild = 900;
constexpr int kTutorialMachineLevels = 5;

void requirePositive(const Row& row, Columns columns) {
    for (const char* column : columns) row.require(row.integer(column) > 0, fmt::format("{} must be above 0", column));
}

void requireNumbers(const Row& row, Columns columns) {
    // The value is dropped on purpose: real throws when the cell is empty or no number. Zero and
    // negative numbers pass.
    for (const char* column : columns) row.real(column);
}

void requireText(const GameData& data, const Row& row, const std::string& key) {
    row.require(data.texts.has(key), "there is no text for the key " + key);
}

// Ids must rise by 1 from `first` without gaps, in the order of the rows.
void requireNumbered(const Table& table, int first) {
    for (const Row& row : table) {
        row.require(row.integer("id") == first, fmt::format("id must be {}", first));
        ++first;
    }
}

int kindOf(const Row& row) {
    // The id 2003 is kind 2 at level 3, so the division drops the level.
    return row.integer("id") / kIdsPerKind;
}

// The game finds the next level by adding 1 to an id.
void requireKindsAndLevels(const Table& table, int kindStep, int highestKind) {
    for (int i = 0; const Row& row : table) {
        // Row 7 of a table with step 1 must have the id (7 / 5 + 1) * 1000 + 7 % 5 + 1 = 2003.
        // With step 100, row 5 must have 200001.
        const int id = (i / kLevels + 1) * kindStep * kIdsPerKind + i % kLevels + 1;
        row.require(row.integer("id") == id, fmt::format("id must be {}", id));
        row.require(kindOf(row) <= highestKind, fmt::format("the highest kind is {}", highestKind));
        // Called only to make an empty cell fail.
        row.text("resId");
        ++i;
    }
    // The ids alone would let the table stop in the middle of a kind, where adding 1 to an id
    // finds nothing.
    table.back().require(table.size() % kLevels == 0, "the last kind lacks levels");
}

// Reads a list such as "1 3". Repeated numbers collapse in the set, and the result is never empty,
// because a cell of spaces alone fails the comparison below.
std::set<std::string> sicknessesIn(const Row& row, const std::string& column) {
    const auto numbers = words(row.text(column));
    // words swallows extra spaces, so joining its result again and comparing shows whether there
    // were any.
    row.require(fmt::format("{}", fmt::join(numbers, " ")) == row.text(column), column + " takes single spaces");
    for (const auto& number : numbers) {
        // Only a single digit from 1 to kSicknesses passes; the size is tested before the
        // character is read.
        row.require(number.size() == 1 && number[0] > '0' && number[0] <= '0' + kSicknesses, "no sickness " + number);
    }
    return {numbers.begin(), numbers.end()};
}

// Shared by food and sauce machines. Names and the three description lines exist once per kind, so
// all levels of a kind ask for the same keys.
void checkMachine(const GameData& data, const Row& row) {
    requirePositive(row, {"buildPrice", "buildDuration"});
    requireText(data, row, fmt::format("machine_name_{}", kindOf(row)));
    for (int line = 1; line <= 3; ++line) requireText(data, row, fmt::format("machine_desc_{}_{}", kindOf(row), line));
}

void checkFoodMachines(const GameData& data) {
    const Table& machines = data.table("foodmachine");
    requireKindsAndLevels(machines, 1, kSauceKindStep - 1);
    int longestBuild = 0;
    for (const Row& row : machines) {
        checkMachine(data, row);
        row.text("foodResId");
        longestBuild = std::max(longestBuild, row.integer("buildDuration"));
    }
    // One long upgrade anywhere in the table is enough.
    machines.back().require(longestBuild >= kShortestAdvertisedBuild,
                            "no upgrade lasts long enough for the offer to shorten it");
}

void checkSauceMachines(const GameData& data) {
    const Table& table = data.table("sauce-machine");
    // Families are struck off as machines for them turn up. What is left at the end is a sauce
    // that no machine makes. The size of the set also limits the kinds, here to 500.
    std::set<std::string> granted{"waterSauce", "SzeChuanSauce", "PlasticChoc", "ddf", "airSauce"};
    requireKindsAndLevels(table, kSauceKindStep, kSauceKindStep * static_cast<int>(granted.size()));
    for (const Row& row : table) {
        checkMachine(data, row);
        requirePositive(row, {"productionRate", "speedUpNeeds"});
        row.require(row.integer("productionRate") < kSecondsPerHour, "productionRate must be below an hour");
        // A factor of 1 would change nothing when multiplied.
        row.require(row.real("buffFactor1") > 0 && row.real("buffFactor1") != 1, "buffFactor1 has no effect");
        requireText(data, row, row.text("buffName1") + "_desc");

        const std::string family = sauceFamily(row.text("sauceResId"));
        // The number counts from 0 while levels count from 1, so the machine 100004 must make a
        // sauce ending in "_03". A name without an underscore is returned whole by sauceFamily and
        // fails the comparison that follows.
        const std::string sauce = fmt::format("{}_{:02}", family, row.integer("id") % kIdsPerKind - 1);
        row.require(row.text("sauceResId") == sauce, "sauceResId must be " + sauce);
        requireText(data, row, family);
        requireText(data, row, family + "_desc");
        granted.erase(family);
    }
    if (!granted.empty()) table.back().require(false, "no machine makes " + *granted.begin());
}

// Returns the foods in the order of their columns. Unused columns must hold 0, since an empty cell
// fails in integer: 1001, 1002, 0, 0, 0 gives two foods, while 1001, 0, 1002 fails at the third.
std::vector<int> foodsWantedBy(const Row& customer) {
    std::vector<int> foods;
    bool ended = false;
    for (const char* column : {"req1", "req2", "req3", "req4", "req5"}) {
        const int food = customer.integer(column);
        customer.require(food == 0 || !ended, "empty requirements must come last");
        ended = food == 0;
        if (!ended) foods.push_back(food);
    }
    customer.require(!foods.empty(), "the customer wants nothing");
    return foods;
}

void checkCustomers(const GameData& data) {
    const Table& customers = data.table("customer");
    requireKindsAndLevels(customers, 1, kMostCustomerKinds);
    std::set<int> made;
    std::set<int> wanted;
    // A food has no table of its own: the id of the machine at its level is the id of the food.
    for (const Row& row : data.table("foodmachine")) made.insert(row.integer("id"));
    for (const Row& row : customers) {
        requirePositive(row, {"hungryCD", "checkoutDuration", "expMax", "sellPrice", "orderEarn"});
        requireNumbers(row, {"plateX", "plateY"});
        for (const int food : foodsWantedBy(row)) {
            row.require(made.contains(food), fmt::format("no machine makes food {}", food));
            wanted.insert(food);
        }
    }
    // The reverse of the check above, so that each machine level has at least one customer for its
    // food.
    for (const Row& row : data.table("foodmachine")) {
        row.require(wanted.contains(row.integer("id")), "nobody wants this food");
    }
    // The set is sorted, so its first element is the lowest machine id. The first customer must
    // want that food and nothing else, or a new restaurant would stay empty.
    customers.front().require(foodsWantedBy(customers.front()) == std::vector{*made.begin()},
                              "the first machine alone must attract the first customer");
}

void checkRecruitsAndTickets(const GameData& data) {
    const int kinds = kindOf(data.table("customer").back());
    const Table& recruits = data.table("customer-res");
    requireNumbered(recruits, 1);
    // Together with the numbering from 1, this makes row n the row of customer kind n.
    recruits.back().require(std::ssize(recruits) == kinds, "every customer kind needs exactly one row");
    for (const Row& row : recruits) {
        requirePositive(row, {"buyPrice", "harvest", "brainWashingDuration"});
        row.require(row.integer("maxBuyPrice") >= row.integer("buyPrice"), "maxBuyPrice is below buyPrice");
        row.require(row.integer("maxHarvest") >= row.integer("harvest"), "maxHarvest is below harvest");
    }
    for (const Row& row : data.table("monopoly-tickets")) {
        requirePositive(row, {"cusId", "drop_amount", "drop_amount_expload"});
        row.require(row.integer("cusId") <= kinds, "there is no such customer kind");
    }
}

void checkCarts(const GameData& data) {
    const Table& carts = data.table("medical-carts");
    requireKindsAndLevels(carts, 1, kCartKinds);
    // requireKindsAndLevels sets only the upper limit; this adds the lower one, so the table has
    // kCartKinds kinds with five levels each.
    carts.back().require(kindOf(carts.back()) == kCartKinds, "every hospital place needs a cart kind");
    for (const Row& row : carts) {
        requirePositive(row, {"buildPrice", "buildDuration", "securePrice", "secureTime"});
        requireNumbers(row, {"offsetX", "offsetY", "customerPosture", "customerPosX", "customerPosY", "lineOffsetX",
                             "lineOffsetY"});
        row.require(row.real("secureRate") > 0 && row.real("secureRate") <= 1, "secureRate must be within 0 to 1");
        row.require(std::ranges::count(row.text("resId"), '_') == 1, "resId needs exactly one underscore");
        const int kind = kindOf(row);
        requireText(data, row, fmt::format("medical_cart_name_{}", kind));
        requireText(data, row, fmt::format("medical_cart_exp{}", kind));
        // These lines count from 0, unlike the machines' description lines, which count from 1.
        for (int i = 0; i < 3; ++i) requireText(data, row, fmt::format("medical_cart_desc_{}_{}", kind, i));
        // The first kind needs no sayings, so the loop does not run for it.
        for (int i = 0; kind > 1 && i < kCartSayings; ++i) {
            requireText(data, row, fmt::format("medical_cart_words_{}_{}", kind, i));
        }
    }
}

void checkSicknesses(const GameData& data) {
    std::set<std::string> treated;
    // All carts are gathered first, because a sickness may be treated by any of them, whatever its
    // kind or level.
    for (const Row& row : data.table("medical-carts")) treated.merge(sicknessesIn(row, "secureType"));
    for (const Row& row : data.table("customer-sick")) {
        requirePositive(row, {"id", "level"});
        // Here the id is the bare kind and the level has its own column, unlike in the customer
        // table, where one id holds both.
        row.require(row.integer("id") <= kindOf(data.table("customer").back()) && row.integer("level") <= kLevels,
                    "there is no such customer");
        for (const auto& sickness : sicknessesIn(row, "sickType")) {
            row.require(treated.contains(sickness), "no cart treats sickness " + sickness);
            requireText(data, row, "sick_name_" + sickness);
            requireText(data, row, "sick_desc_" + sickness);
        }
    }
    // The tutorial skips its hospital chapter for good when it cannot find this text.
    requireText(data, data.table("customer-sick").front(), "生病介绍引导0");
}

void checkLinesAndLevels(const GameData& data) {
    const Table& lines = data.table("line");
    requireNumbered(lines, 1);
    for (const Row& row : lines) requirePositive(row, {"buildPrice", "buildDuration"});

    const Table& levels = data.table("levels");
    requireNumbered(levels, 1);
    levels.front().require(levels.front().integer("conditionNumMachine") == kTutorialMachineLevels,
                           fmt::format("the tutorial promises conditionNumMachine {}", kTutorialMachineLevels));
    // Starting at 1 means that the first level must already allow a line.
    int maxLines = 1;
    for (const Row& row : levels) {
        // Each comparison adds 0 or 1, so this counts the conditions that are set.
        const int conditions = (row.integer("conditionCustomerType") > 0) + (row.integer("conditionCustomerNum") > 0) +
                               (row.integer("conditionNumMachine") > 0);
        // The top level is recognised by its address, which works because the loop takes rows by
        // reference. With no level above it, it needs no condition.
        row.require(conditions == (&row == &levels.back() ? 0 : 1), "a level has one condition, the top level none");
        row.require(row.integer("buildPrice") >= 0, "buildPrice is negative");
        row.require(row.integer("maxLines") >= maxLines, "maxLines must not fall");
        maxLines = row.integer("maxLines");
        // Lines are numbered from 1 without gaps, so the number of rows is the highest line that
        // can be built.
        row.require(maxLines <= std::ssize(lines), "line.csv has fewer rows than maxLines");
    }
}

void checkTasks(const GameData& data) {
    // These tasks must keep their ids; the others may stand at any free one.
    const std::map<int, std::string> fixedIds{{1, "recruit_specific_customers"},
                                              {7, "satisfy_specific_customers"},
                                              {11, "having_specific_type_of_cusomers"},
                                              {12, "have_num_of_certain_sauce"},
                                              {13, "share_screenshot"}};
    // The game counts each kind under its key, and a task whose key it never counts could not be finished.
    std::set<std::string> missing{"recruit_customers",
                                  "recruit_specific_customers",
                                  "use_green_essence",
                                  "help_customers_degiest",
                                  "expel_customers",
                                  "recuit_elite_customers",
                                  "satisfy_customers",
                                  "satisfy_specific_customers",
                                  "trigger_happy_mode",
                                  "speed_up_customer_service",
                                  "consume_sauces",
                                  "having_specific_type_of_cusomers",
                                  "have_num_of_certain_sauce",
                                  "share_screenshot",
                                  "speed_up_sauce_production",
                                  "speed_up_machine_upgrade",
                                  "upgrade_food_machines"};
    const Table& tasks = data.table("task");
    requireNumbered(tasks, 0);
    // The map is sorted, so its last key is the highest fixed id. As ids run without gaps,
    // reaching it means that all fixed ids exist.
    tasks.back().require(tasks.back().integer("id") >= fixedIds.rbegin()->first, "tasks with fixed ids are missing");
    for (const Row& row : tasks) {
        const std::string& key = row.text("taskDescKey");
        requireText(data, row, key);
        // Erasing succeeds once per key, so this catches unknown and repeated keys alike. With the
        // check after the loop, every key has exactly one row.
        row.require(missing.erase(key) == 1, key + " is taken or belongs to no kind of task");
        requirePositive(row, {"rewardFactor"});
        requireNumbers(row, {"sauceFactor", "dailyFactor", "dailyRewardFactor"});
        row.require(row.real("factorMax") >= row.real("factorMin"), "factorMax is below factorMin");
        if (const auto fixed = fixedIds.find(row.integer("id")); fixed != fixedIds.end()) {
            row.require(key == fixed->second, "this id belongs to " + fixed->second);
        }
        // Tasks measured by population are exempt from the lower limit on factorMin, but only the
        // keys with "_specific_" may use it.
        if (row.text("relatedKey") == "population") {
            row.require(key.find("_specific_") != std::string::npos, "this task can be drawn at a population of 0");
        } else {
            row.require(row.real("factorMin") >= 1, "the task could ask for nothing");
        }
    }
    if (!missing.empty()) tasks.back().require(false, "no task has the key " + *missing.begin());
}

void checkDecorations(const GameData& data) {
    std::map<std::string, int> variants;
    for (const Row& row : data.table("decoration")) {
        const std::string& name = row.text("resId");
        // The save keeps a decoration's name in a list separated by these.
        row.require(name.find_first_of(":;") == std::string::npos, "resId must not hold ':' or ';'");
        // Rows of the same name are numbered from 1 in their order, even with other names between
        // them. A new name starts at 0 in the map and becomes 1 here.
        const int variant = ++variants[name];
        row.require(row.integer("mutantId") == variant, fmt::format("mutantId must be {}", variant));
        requirePositive(row, {"cashPrice", "oilPrice"});
    }
}

void checkTvLadder(const GameData& data) {
    // -1 stands for "no row yet". The first row must have 0, and from then on `times` is at least
    // 0, so each further row has to exceed the one before.
    int times = -1;
    for (const Row& row : data.table("tvman-rewards")) {
        requirePositive(row, {"reward", "bonus"});
        row.require(times < 0 ? row.integer("times") == 0 : row.integer("times") > times, "times must rise from 0");
        times = row.integer("times");
    }
}

}  // namespace

std::string sauceFamily(const std::string& sauce) {
    // Cuts at the last underscore, so a family may contain underscores itself. Without one, rfind
    // returns npos and the whole name comes back.
    return sauce.substr(0, sauce.rfind('_'));
}

void checkTables(const GameData& data) {
    checkFoodMachines(data);
    checkSauceMachines(data);
    checkCustomers(data);
    checkRecruitsAndTickets(data);
    checkCarts(data);
    checkSicknesses(data);
    checkLinesAndLevels(data);
    checkTasks(data);
    checkDecorations(data);
    checkTvLadder(data);
}

}  // namespace gamedata
