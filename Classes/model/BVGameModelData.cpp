// The game data, customers' and staff's small talk, and the texts that describe machines and VIPs.
#include <sstream>

#include "core/UTLanguage.h"
#include "model/BVGameModel.h"
#include "model/DataRow.h"
#include "model/ModelSupport.h"

namespace {

// "2,4" names two levels; the empty text names them all.
std::vector<int> talkLevels(const std::string& text) {
    if (text.empty()) return {1, 2, 3, 4, 5};
    std::vector<int> levels;
    std::istringstream stream(text);
    // Each piece must begin with a number, since std::stoi throws on anything else.
    for (std::string piece; std::getline(stream, piece, ',');) levels.push_back(std::stoi(piece));
    return levels;
}

// A null list means that nothing is filed under the looked-up key, and gives an empty text. An
// empty key among the lines is returned as it is instead of going through tr.
std::string pickLine(const std::vector<std::string>* keys) {
    if (!keys) return {};
    const std::string& key = pickOne(*keys);
    return key.empty() ? key : tr(key);
}

}  // namespace

void BVGameModel::loadDetailedData() {
    tables.loadBalance();
}

void BVGameModel::loadCustomerSickData() {
    tables.loadSickTypesStrictly();
}

// Both tables are emptied first, so loading again does not double the lines. They hold keys, not
// finished texts, because pickLine translates at the moment of picking.
void BVGameModel::loadLocalizedDetailedData() {
    talkKeys_.clear();
    for (const DataRow& row : DataRow::readAll("customer-talk.plist", DataRow::Reading::Strict)) {
        // The row's key is filed once per level, so a row with level "2,4" lands in two lists and
        // one with no level in five.
        for (const int customerLevel : talkLevels(row.text("level"))) {
            putDCustomerTalk(row.integer("id"), customerLevel, row.integer("timing"), row.text("chat"));
        }
    }
    chatKeys_.clear();
    for (const DataRow& row : DataRow::readAll("chat.plist", DataRow::Reading::Strict)) {
        // Rows whose ids reduce to the same kind share one list, and pickChatByRole uses that kind
        // as the role.
        chatKeys_[kindOf(row.integer("id"))].push_back(row.text("chat"));
    }
}

// The level is drawn anew on each call, so two calls for one kind can give different rows.
const BVDetailedCustomerVO* BVGameModel::pickDCustomerByType(int kind) const {
    return tables.customerKind(kind, getRandomInt(1, kTopLevel));
}

void BVGameModel::putDCustomerTalk(int kind, int customerLevel, int timing, const std::string& key) {
    // pickDCustomerTalk builds the same pair, timing first, so the two must change together.
    talkKeys_[{timing, detailedIdOf(kind, customerLevel)}].push_back(key);
}

std::string BVGameModel::pickDCustomerTalk(int kind, int customerLevel, int timing) const {
    return pickLine(findIn(talkKeys_, std::pair{timing, detailedIdOf(kind, customerLevel)}));
}

std::string BVGameModel::pickChatByRole(int role) const {
    return pickLine(findIn(chatKeys_, role));
}

std::string BVGameModel::getFoodMachineName(int detailedId) const {
    return tr(stage::format("machine_name_%d", detailedId));
}

std::string BVGameModel::getFoodMachineDesc(int kind, int n) const {
    return tr(stage::format("machine_desc_%d_%d", kind, n));
}

// canUpgradeRestaurant uses this text as a format and fills in one number, so every translation
// has to keep that placeholder.
std::string BVGameModel::getUpgradeProgress(int /*restaurantLevel*/) const {
    return tr("lr_upgrade_progress_1");
}

std::string BVGameModel::getUpgradeAcquired(int /*restaurantLevel*/) const {
    return tr("lr_upgrade_acquired_1");
}

std::string BVGameModel::getVipCustomerDesc(int vipType) const {
    // The percentages that a description quotes; a text that quotes one ignores the second.
    static const std::map<int, std::pair<int, int>> kFigures{{3, {50, 0}}, {4, {10, 5}}, {5, {5, 5}},   {6, {5, 5}},
                                                             {7, {5, 0}},  {8, {5, 0}},  {14, {50, 0}}, {15, {20, 0}}};
    const std::string key = stage::format("vipcustomer_desc_%d", vipType);
    const auto* figures = findIn(kFigures, vipType);
    // Type 4 passes 10 and 5 to the text, type 14 passes 50 and 0, and a type outside the table
    // gets its text with no figures.
    return figures ? tr(key, figures->first, figures->second) : tr(key);
}
