// Production lines, their slots, and where their machines stand on the map.
#include <algorithm>

#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "model/rule.h"

namespace {

// Loads the lines from the save, sells new lines and slots, and works out the tiles of machines.
// The sauce line is a record of its own outside `lines`, so getLine does not find it and code that
// takes a line's place treats it apart. Purchases hand buyWithCash the database write and change
// the lines in memory only once it reports success.
constexpr const char* kTable = "line";

void readLine(const SaveRow& row, BVLineVO& line) {
    line.id = row.integer("id");
    line.lineX = row.integer("lineX");
    // Slot loops and the unlock test count up to kSlotsPerLine, so a stored number outside that
    // range is pulled back into it.
    line.numSlots = std::clamp(saturated(row.integer("numSlots")), 0, kSlotsPerLine);
    line.buildStartTimeStamp = row.integer("buildStartTimeStamp");
}

}  // namespace

// Has to run before loadMachineList, which skips machines whose line is not known yet. A row whose
// place the tables lack is left out.
void BVGameModel::loadLineSlots() {
    lines.clear();
    for (const SaveRow& row : selectRows(kTable)) {
        const int lineX = row.integer("lineX");
        if (lineX < 0) {
            readLine(row, sauceLine);
        } else if (const BVDetailedLineVO* place = tables.linePlace(lineX)) {
            BVLineVO& line = lineRecords_.emplace_back();
            readLine(row, line);
            line.detailed = place;
            // Points into lineRecords_, which therefore must not move its elements as it grows.
            lines[lineX] = &line;
        }
    }
    // Drops groups that still point to the former lines. The new lines have no foods yet, so the
    // list stays empty until calcLineFeatures fills them.
    refreshLinesCombination();
}

BVLineVO* BVGameModel::getLine(int lineX) const {
    return findPointerIn(lines, lineX);
}

int BVGameModel::insertLineRow(const BVLineVO& line) {
    return insertRow(
        kTable,
        {{"lineX", line.lineX}, {"numSlots", line.numSlots}, {"buildStartTimeStamp", line.buildStartTimeStamp}});
}

int BVGameModel::buffedSlotUnlockPrice(int lineX, int slot) const {
    constexpr float kVipDiscount = 0.5f;
    return discountedWithVip(rule::slotUnlockPrice(lineX, slot), vip::kCheaperSlots, kVipDiscount);
}

// Slots open in order, so the count of open slots is also the index of the next: with 2 open, slot
// 2 is sold and 3 is stored. A full or unknown line is passed over silently.
void BVGameModel::lineSlotSetup(int lineX) {
    BVLineVO* line = lineX == kSauceLineX ? &sauceLine : getLine(lineX);
    if (!line || line->numSlots >= kSlotsPerLine) return;
    const int slotY = line->numSlots;
    const auto write = [&] { updateRow(kTable, line->id, {{"numSlots", slotY + 1}}); };
    if (!buyWithCash(buffedSlotUnlockPrice(lineX, slotY), write)) return;
    line->numSlots = slotY + 1;
    saveRestaurantData(true);
    emit(N_MODEL_SLOT_SETUP_FINISH, SlotPlace{lineX, slotY});
}

int BVGameModel::getNextNewLineX() const {
    const int lineX = getLineCount();
    const BVLineVO* newest = getLine(lineX - 1);
    if (newest && newest->isBuildPending()) return -1;
    const BVDetailedLevelVO* limits = tables.restaurantLevel(level);
    return limits && lineX < limits->maxLines && getNextNewLine() ? lineX : -1;
}

const BVDetailedLineVO* BVGameModel::getNextNewLine() const {
    return tables.linePlace(getLineCount());
}

BVLineVO* BVGameModel::lineSetup() {
    BVLineVO order;
    order.lineX = getNextNewLineX();
    if (order.lineX < 0) return nullptr;
    order.detailed = getNextNewLine();
    order.buildStartTimeStamp = gameTime();
    // The callback puts the row's id into `order`, so the copy into lineRecords_ has to wait until
    // the purchase is through.
    if (!buyWithCash(order.detailed->buildPrice, [&] { order.id = insertLineRow(order); })) return nullptr;

    BVLineVO* line = &lineRecords_.emplace_back(order);
    lines[line->lineX] = line;
    saveRestaurantData(true);
    emit(N_MODEL_LINE_SETUP, line);
    Bridge::notify(line->detailed->buildDuration, "lineSetup", tr("生产线建成"), tr("查看"));
    return line;
}

// Machines still under construction count too.
bool BVGameModel::hasMachineTypeInLineX(int kind, int lineX) const {
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        const BVFoodMachineVO* machine = getMachineBySlotId(lineX, slotY);
        if (machine && machine->detailed->type == kind) return true;
    }
    return false;
}

void BVGameModel::calcTilePosAll() {
    // Set before the loop, because placing a sauce machine starts from this tile; without a map
    // the former tile stays.
    if (mapMetaVO) sauceLineTile_ = mapMetaVO->sauceStartPoint;
    for (const auto& [id, machine] : machines) placeMachine(*machine);
}

stage::Vec2 BVGameModel::getSauceMachinePosition(int slotY) const {
    constexpr float kSlotPitch = 8;
    // Slot 0 stands at (4, -5) from the line's start, slot 2 at (4, -21).
    return sauceLineTile_ + stage::Vec2{4, -5 - kSlotPitch * static_cast<float>(slotY)};
}

void BVGameModel::placeMachine(BVFoodMachineVO& machine) const {
    const stage::Vec2 tile = machine.isSauceMachine() ? getSauceMachinePosition(machine.slotY)
                                                      : rule::tilePos4Machine(machine.lineX, machine.slotY);
    machine.tileX = tile.x;
    machine.tileY = tile.y;
}
