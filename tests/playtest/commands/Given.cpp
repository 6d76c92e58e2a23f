// The `given` lines that prepare the save. The login decides which save is played, so they are written only when the
// player leaves the cover, just before the game reads it.
#include <algorithm>

#include "core/events/AccountEvents.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "world/BVSceneMediator.h"

namespace playtest {
namespace {

using Preparation = std::function<void(BVGameModel&)>;

// Turns lines of a script into changes to the save that wait for the N_GOTO_GAME event. A line
// parses its arguments at once and hands a closure to prepare, which at the event checks the save,
// loads the detail tables if they are empty and runs the closure in a transaction of its own. An
// unknown id therefore fails at the event and not at the line that named it. The helpers write
// rows through the model and expect those tables to be loaded.
constexpr int kRoomPerMachine = 5;

void prepare(Preparation preparation) {
    if (BVSceneMediator::instance) throw Failure("the save can be prepared only before `enter`");
    // The subscription outlives this call, so the closure is moved into the handler, and the
    // handler is mutable because it empties its own copy when it runs.
    stage::subscribe(N_GOTO_GAME, [preparation = std::move(preparation)]() mutable {
        // Empty after the first run. Without this a second N_GOTO_GAME would add the same
        // customers again.
        if (!preparation) return;
        BVGameModel& model = *BVGameModel::getInstance();
        model.checkSaveData();
        // The helpers look up machines, customers and levels in these tables, so they have to be
        // there before the preparation runs.
        if (model.tables.levels.empty()) model.loadDetailedData();
        BVGameModel::Transaction transaction(model);
        // The exchange empties the handler before the call, so a preparation that throws is not
        // tried again, and its transaction is left uncommitted.
        std::exchange(preparation, nullptr)(model);
        if (!transaction.commit()) throw Failure("the save cannot be prepared");
    }).keepForever();
}

void setRestaurant(BVGameModel& model, const SaveFields& fields) {
    model.updateRow("resturant", BVGameModel::kRestaurantRowId, fields);
}

// Builds the line and unlocks the slot where needed.
void addMachine(BVGameModel& model, int lineX, int slotY, int detailedId) {
    if (!model.tables.machineKind(detailedId)) throw Failure("no machine has the id " + std::to_string(detailedId));
    // A new line starts with no slots, and the update below opens as many as are needed. A line
    // that is already there is left as it is.
    model.execSql("INSERT INTO line (lineX, numSlots) SELECT ?1, 0 WHERE ?1 NOT IN (SELECT lineX FROM line)", {lineX});
    // Slots count from 0, so slotY 2 needs 3 of them. The max keeps a line that already has 5 at
    // 5.
    model.execSql("UPDATE line SET numSlots = max(numSlots, ?), buildStartTimeStamp = 0 WHERE lineX = ?",
                  {slotY + 1, lineX});
    // Clears the slot first, so that a machine given twice for one place replaces the former
    // instead of sharing the slot.
    model.execSql("DELETE FROM foodmachine WHERE lineX = ? AND slotY = ?", {lineX, slotY});
    const int id = model.insertRow(
        "foodmachine", {{"detailedId", detailedId}, {"lineX", lineX}, {"slotY", slotY}, {"buildStartTimeStamp", 0}});
    // A machine on the sauce line also gets a warehouse record, keyed by the row id it has just
    // received and holding the present time.
    if (lineX == kSauceLineX) {
        model.setExtValue(ext::kWareHouse, std::to_string(id), BVTimeModel::getInstance()->getLocalTimeStamp());
    }
}

// Hungry, and never to fall sick.
void addCustomer(BVGameModel& model, int detailedId, int vipType = vip::kNone) {
    // Looked up by kind and not by full id. A kind without a recruit entry gives null, and the
    // harvest below is then 0.
    const BVDetailedCustomerResVO* recruit = model.tables.recruitKind(kindOf(detailedId));
    if (!model.tables.customerKind(detailedId)) throw Failure("no customer has the id " + std::to_string(detailedId));
    model.insertRow("customer", {{"name", "Robin"},
                                 {"detailedId", detailedId},
                                 {"exp", 0},
                                 {"lastHungryTime", 0},
                                 {"harvest", recruit ? recruit->harvest : 0},
                                 {"tip", 0},
                                 {"vipType", vipType}});
}

// The kinds of food that were set up.
std::set<int> addMachines(BVGameModel& model, int level, int lines, int count) {
    std::vector<int> kinds;
    for (const BVDetailedFoodMachineVO* machine : model.tables.setupList) {
        if (!isSauceMachineId(machine->id)) kinds.push_back(kindOf(machine->id));
    }
    std::set<int> used;
    for (int index = 0; index < count; ++index) {
        const int lineX = index % lines;
        const int slotY = index / lines;
        const int kind = kinds[(lineX * ((count + lines - 1) / lines) + slotY) % kinds.size()];
        addMachine(model, lineX, slotY, detailedIdOf(kind, level));
        used.insert(kind);
    }
    return used;
}

void addCustomersFor(BVGameModel& model, const std::set<int>& foodKinds, int count) {
    const auto isServed = [&](int food) {
        // A requirement of 0 stands for no food. Other food must be of level 1 and of a kind that
        // has a machine.
        return food == 0 || (foodKinds.contains(kindOf(food)) && levelOf(food) == 1);
    };
    std::vector<int> kinds;
    for (const auto& [id, kind] : model.tables.customerKinds) {
        if (levelOf(id) == 1 && std::ranges::all_of(kind.reqs, isServed)) kinds.push_back(id);
    }
    for (int index = 0; index < count; ++index) addCustomer(model, kinds.at(index % kinds.size()));
}

void givenRestaurant(Driver&, const Args& args) {
    prepare([level = args.integer(0), lines = args.integer(1), customers = args.integer(2)](BVGameModel& model) {
        const BVDetailedLevelVO* limits = model.tables.restaurantLevel(level);
        if (!limits || lines < 1 || lines > limits->maxLines) throw Failure("that level has no room for those lines");
        // Emptied before anything is added, so that the machines and customers come out as asked.
        // The ext records are not touched.
        for (const char* table : {"line", "foodmachine", "customer"}) model.deleteAllRows(table);
        setRestaurant(model, {{"level", level}, {"realTimestamp", BVTimeModel::getInstance()->getLocalTimeStamp()}});

        // One machine for five customers, rounded up: 12 customers give (12 + 4) / 5 = 3. On 4
        // lines this is raised to 4, so that no line stays empty, and the slots of all the lines
        // are the upper limit.
        const int machines =
            std::clamp((customers + kRoomPerMachine - 1) / kRoomPerMachine, lines, lines * kSlotsPerLine);
        // The machines come first, because the kinds of food they make decide which customers can
        // be served.
        addCustomersFor(model, addMachines(model, level, lines, machines), customers);
    });
}

void givenMachine(Driver&, const Args& args) {
    prepare([lineX = args.integer(0), slotY = args.integer(1), id = args.integer(2)](BVGameModel& model) {
        addMachine(model, lineX, slotY, id);
    });
}

void givenCustomer(Driver&, const Args& args) {
    prepare([id = args.integer(0), vipType = args.size() > 1 ? args.integer(1) : vip::kNone](BVGameModel& model) {
        addCustomer(model, id, vipType);
    });
}

// Falls sick as soon as it is hungry.
void givenPatient(Driver&, const Args& args) {
    prepare([id = args.integer(0), sickness = args.integer(1)](BVGameModel& model) {
        addCustomer(model, id);
        // Stored one higher than given, so sickness 0 becomes sickType 1. The row is found as the
        // last one inserted, so no other insert may come between addCustomer and this.
        model.execSql("UPDATE customer SET sickType = ? WHERE id = last_insert_rowid()", {sickness + 1});
    });
}

void givenCart(Driver&, const Args& args) {
    prepare([id = args.integer(0)](BVGameModel& model) {
        // The integer division drops the level from the id, so a cart of the same kind is replaced
        // whatever its level.
        model.execSql("DELETE FROM medicalCart WHERE id / ? = ?", {kIdsPerKind, kindOf(id)});
        model.insertRow("medicalCart",
                        {{"id", id}, {"buildState", static_cast<int>(CartState::Built)}, {"buildStartTime", 0}});
    });
}

void givenExt(Driver&, const Args& args) {
    prepare([id = args.integer(0), key = args.text(1), value = args.integer(2)](BVGameModel& model) {
        model.setExtValue(id, key, value);
    });
}

void givenBalance(const char* column, const Args& args) {
    // The amount is read as a floating number and cut to a whole one, so 1.9 becomes 1. This
    // happens when the line is read, before the save is open to change.
    const std::string amount = std::to_string(static_cast<std::int64_t>(args.number(0)));
    prepare([column, amount](BVGameModel& model) { setRestaurant(model, {{column, amount}}); });
}

void finishTutorial(BVGameModel& model) {
    for (const std::string& step : BVNewbeGuide::allSteps()) model.setExtValue(ext::kTutorial, step, 1);
}

const Commands kCommands{
    {"given cash N", [](Driver&, const Args& args) { givenBalance("cash", args); }},
    {"given renqi N", [](Driver&, const Args& args) { givenBalance("renqi", args); }},
    {"given level N", [](Driver&, const Args& args) { givenBalance("level", args); }},
    {"given tutorial done", [](Driver&, const Args&) { prepare(finishTutorial); }},
    {"given restaurant LEVEL LINES CUSTOMERS", givenRestaurant},
    {"given machine LINE SLOT ID", givenMachine},
    {"given customer ID [VIP]", givenCustomer},
    {"given patient ID SICKNESS", givenPatient},
    {"given cart ID", givenCart},
    {"given ext RECORD KEY VALUE", givenExt},
};

}  // namespace
}  // namespace playtest
