// The ext records, and the two checks that live in them: the save's version and the device it was downloaded to.

#include <charconv>

#include "core/Bridge.h"
#include "core/MD5.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "net/BVNetworkService.h"

namespace {

constexpr const char* kSaveVersionKey = "SAVE_VERSION";
// A save stamped with a higher number than this is refused by checkSaveVersion, so raising it
// shuts out clients that still have the lower one.
constexpr int kSaveVersion = 1;

std::string deviceKey() {
    return MD5(Bridge::getUniqueDeviceId()).toStr();
}

}  // namespace

// A record asked for the first time is created and written to the save at once. The pointer leads
// to the live record: changes through it show in getExtValue immediately, but are saved only by
// modifyExtData.
BVExtVO* BVGameModel::getExtData(int id) {
    const auto [slot, isNew] = extRecords_.try_emplace(id);
    if (isNew) {
        slot->second.record.id = id;
        modifyExtData(&slot->second.record);
    }
    return &slot->second.record;
}

bool BVGameModel::modifyExtData(const BVExtVO* record) {
    ExtSlot& slot = extRecords_[record->id];
    // Callers may pass the live record itself, which needs no copy, or one of their own, which
    // replaces it.
    if (record != &slot.record) slot.record = *record;
    // Registered before the write, with a copy of the last stored text, so a rollback puts back
    // both the text and the values parsed from it. The slot is held by reference and must stay at
    // its address until then.
    onRollback([&slot, before = slot.stored] {
        slot.stored = before;
        slot.record.init(slot.record.id, before);
    });

    std::string text = record->getData();
    if (!execSql("INSERT OR REPLACE INTO ext (id, data) VALUES (?, ?)", {record->id, text})) return false;
    // Updated only after the statement succeeded, so that a later rollback never returns to a text
    // that was not written.
    slot.stored = std::move(text);
    return true;
}

// Unlike getExtData this creates nothing: a missing record just gives the fallback.
std::int64_t BVGameModel::getExtValue(int id, const std::string& key, std::int64_t fallback) const {
    const auto slot = extRecords_.find(id);
    return slot == extRecords_.end() ? fallback : slot->second.record.getValFor(key, fallback);
}

bool BVGameModel::setExtValue(int id, const std::string& key, std::int64_t value) {
    BVExtVO* record = getExtData(id);
    record->setValFor(key, value);
    return modifyExtData(record);
}

int BVGameModel::addExtValue(int id, const std::string& key, int amount) {
    // The sum is made in 64 bits and then brought into int range, so a full counter stays at its
    // limit instead of wrapping.
    const int value = saturated(std::int64_t{saturated(getExtValue(id, key))} + amount);
    setExtValue(id, key, value);
    return value;
}

void BVGameModel::loadExtData() {
    checkSaveData();
    readExtRecords();
}

void BVGameModel::onSaveFileChanged() {
    // Once the game is loaded, the records in memory are kept and the file is not read again here.
    if (!isGameLoaded()) readExtRecords();
}

// Records are refilled in place: a feature that kept one would otherwise write an earlier file's values into this one.
void BVGameModel::readExtRecords() {
    for (auto& [id, slot] : extRecords_) {
        slot.record.clear();
        slot.stored.clear();
    }
    for (const SaveRow& row : selectRows("ext")) {
        const std::string& idText = row.text("id");
        int id = 0;
        // A row whose id does not start with a number, or is too large for an int, is reported and
        // skipped so that the other rows still load.
        if (std::from_chars(idText.data(), idText.data() + idText.size(), id).ec != std::errc()) {
            BVNetworkService::getInstance()->logErrorToBackEnd(
                stage::format("extVOError:(%s)", idText + "-" + row.text("data")));
            continue;
        }
        ExtSlot& slot = extRecords_[id];
        slot.stored = row.text("data");
        slot.record.init(id, slot.stored);
    }
}

bool BVGameModel::isFromNewerClient() {
    // The records are read afresh, so the version compared is the one in the present file and not
    // one left in memory.
    readExtRecords();
    return getExtValue(ext::kSaveVersion, kSaveVersionKey) > kSaveVersion;
}

bool BVGameModel::checkSaveVersion() {
    // The version is stamped only after both checks pass, so a newer client's number is never
    // lowered here.
    if (isFromNewerClient() || !isSaveReadable()) return false;
    setExtValue(ext::kSaveVersion, kSaveVersionKey, kSaveVersion);
    return true;
}

void BVGameModel::bindSaveToDevice() {
    // Clearing drops any earlier device's key. It is not written by itself; setExtValue saves the
    // cleared record together with the new key.
    getExtData(ext::kDeviceBinding)->clear();
    setExtValue(ext::kDeviceBinding, deviceKey(), 1);
}

void BVGameModel::assertDevice() {
    if (getExtValue(ext::kDeviceBinding, deviceKey()) == 0) return;
    BVExtVO* binding = getExtData(ext::kDeviceBinding);
    binding->clear();
    modifyExtData(binding);
}
