/*
 * Gives tests a running model whose prices and durations come from a handful of tables written on
 * the spot. TableFolder puts a temporary folder on the search path and writes the tables there as
 * property lists. The fixture's constructor has the model load its detailed data first, and
 * restart() then reads the save. The add helpers work through the model's own calls, and the
 * spending helpers compare a balance before and after an action.
 */
#include "tests/model/SmallRestaurant.h"

#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "features/BVTimeModel.h"

namespace {

// An empty cell between two commas is kept, so that later cells stay under their keys: "a,,c"
// gives three cells. A trailing comma adds none.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
    return cells;
}

}  // namespace

TableFolder::TableFolder() {
    stage::files::addSearchPath(folder_.path());
    write("foodmachine", {"id,resId,foodResId,buildPrice,buildDuration",  //
                          "1001,m,toast,100,1000", "1002,m,roll,300,3000", "1003,m,bagel,1000,7199",
                          "2001,m,milk,1990,3600", "3001,m,noodles,10,3601"});
    // The second sauce has 8 cells for 10 keys, so its row has no buffName3 or buffFactor3.
    write("sauce-machine",
          {"id,sauceResId,buildPrice,buildDuration,productionRate,speedUpNeeds,buffName1,buffFactor1,buffName3,"
           "buffFactor3",
           "100001,SzeChuanSauce_04,50,7199,100,7,SAUCE_EFFECT_PRICE,1.5,SAUCE_EFFECT_DIGEST,2",
           "100002,waterSauce_04,50,10,100,7,SAUCE_EFFECT_PRICE,2"});
    write("customer",
          {"id,req1,req2,hungryCD,expMax,sellPrice,orderEarn",  //
           "1001,1001,0,60,10,100,5", "1002,1001,0,60,2,50,6", "1003,1001,0,60,5,20,7", "2001,1001,2001,60,1000,10,5",
           "3001,3001,0,60,2000000000,2000000000,2000000000", "4005,1001,0,60,10,10,5"});
    write("customer-res", {"id,buyPrice,maxBuyPrice,harvest,maxHarvest,brainWashingDuration",  //
                           "1,7,7,25,30,600", "2,7,7,25,30,600"});
    write("customer-sick", {"id,level,sickType", "1,1,1 3"});
    write("line", {"id,buildPrice,buildDuration", "1,0,0", "2,500,60", "3,900,60"});
    write("levels", {"id,maxLines", "1,2", "2,3", "3,4"});
    // Fills the last nine of the 15 columns, from resId to lineOffsetY. The leading comma ends the
    // secureTime cell before it.
    const std::string placement = ",cart,0,0,1,0,0,0,0,0";
    write("medical-carts", {"id,secureType,buildPrice,buildDuration,securePrice,secureTime,resId,offsetX,offsetY,"
                            "secureRate,customerPosture,customerPosX,customerPosY,lineOffsetX,lineOffsetY",
                            "1001,1 3,400,600,70,30" + placement, "1002,1 3,800,900,90,30" + placement,
                            "1003,1 3,900,900,90,30" + placement, "2001,3 4,400,600,40,20" + placement});
}

// Cells and keys are paired by position, so a line may have fewer cells than the first one but not
// more, and the line of keys must be there.
void TableFolder::write(const std::string& table, const std::vector<std::string>& lines) const {
    const std::vector<std::string> keys = cellsOf(lines.front());
    stage::ValueArray rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        stage::ValueMap row;
        auto key = keys.begin();
        for (const std::string& cell : cellsOf(lines[i])) {
            if (!cell.empty()) row[*key] = cell;
            ++key;
        }
        rows.emplace_back(row);
    }
    folder_.write(table + ".plist", stage::writePropertyList(rows));
}

SmallRestaurant::SmallRestaurant(std::int64_t startTime) : sandbox(startTime) {
    model.loadDetailedData();
    restart();
    model.getLine(0)->buildStartTimeStamp = 0;
}

void SmallRestaurant::restart() {
    model.sauceLine = {};
    model.loadExtData();
    model.loadResturantData();
    model.loadCustomerList();
    model.loadLineSlots();
    model.loadMachineList();
    model.loadWareHouseData();
    model.loadSauceMachineSpeedUpInfo();
    model.loadLineSauces();
    model.loadHostipalData();
}

std::int64_t SmallRestaurant::now() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

void SmallRestaurant::makeRich() {
    model.cash = 1'000'000;
    model.renqi = 10'000;
}

void SmallRestaurant::addLines(int count) {
    // The line count stays the same until restart() reads the new rows, hence the + i: with one
    // line, a count of 2 inserts lineX 1 and 2.
    for (int i = 0; i < count; ++i) model.insertRow("line", {{"lineX", model.getLineCount() + i}});
    restart();
}

BVFoodMachineVO* SmallRestaurant::addMachine(int lineX, int detailedId) {
    const std::int64_t cash = std::exchange(model.cash, 1'000'000);
    // The slot count before the setup is the index of the slot about to be unlocked: with 2 slots
    // the machine goes to slotY 2. A negative lineX means the sauce line.
    const int slotY = (lineX < 0 ? &model.sauceLine : model.getLine(lineX))->numSlots;
    model.lineSlotSetup(lineX);
    BVFoodMachineVO* machine = model.machineSetup(lineX, slotY, detailedId);
    model.machineFinishConfirm(machine);
    // The borrowed million has to go before the save is written, or it would be stored as the
    // balance.
    model.cash = cash;
    model.saveRestaurantData(true);
    return machine;
}

BVCustomerVO* SmallRestaurant::addCustomer(int detailedId, int vipType) {
    // A purchase makes the scene look at the booth, and an empty one would recruit somebody at once.
    if (model.recruitList.empty()) model.loadCustomerResList();
    BVCustomerResVO entry;
    entry.detailed = model.tables.customerKind(detailedId);
    entry.vipType = vipType;
    return model.customerBuy(&entry, false);
}

BVMedicalCartVO* SmallRestaurant::addCart(int id, CartState state) {
    BVMedicalCartVO cart;
    cart.id = id;
    cart.buildState = state;
    return model.addNewMedicalCart(cart);
}

// Negative when the action earns more than it spends.
std::int64_t SmallRestaurant::cashSpentOn(const std::function<void()>& action) {
    const std::int64_t before = model.cash;
    action();
    return before - model.cash;
}

std::int64_t SmallRestaurant::renqiSpentOn(const std::function<void()>& action) {
    const std::int64_t before = model.renqi;
    action();
    return before - model.renqi;
}
