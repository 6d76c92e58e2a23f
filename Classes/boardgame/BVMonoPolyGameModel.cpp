/*
 * Keeps the rules of one game as plain state: a random board drawn from the block table, winnings
 * in which cash is one entry among others, and a small stock market. `initGame` has to run first,
 * because costs, rewards, health and prices all depend on the level it stores. A purchase takes
 * two calls: `buyBlock` takes the price, then `recordResult` adds the reward or, for the harmful
 * keys, takes winnings away.
 */
#include "boardgame/BVMonoPolyGameModel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

using stage::randomInt;

namespace {

constexpr const char* kCash = "mpg_cash";
constexpr const char* kStopTouring = "stop_touring";

}  // namespace

void BVMonoPolyGameModel::initGame(int level, bool allowStopTouring) {
    loadDetails();
    board_.clear();
    for (size_t cell = 0; cell < layouts_[level].path.size(); ++cell) {
        board_.push_back(drawBlock(allowStopTouring));
        // Once drawn, this key is barred from the later cells, so a board holds at most one.
        if (board_.back() == kStopTouring) allowStopTouring = false;
    }
    level_ = level;
    // Reads the health of `level_`, so the level has to be stored first.
    recover_health();
}

std::string BVMonoPolyGameModel::drawBlock(bool allowStopTouring) const {
    const int lot = randomInt(0, 10);
    // Lots 0 and 1 leave the cell empty, 2 and 3 give customers, 4 and 5 cash, and 6 upwards a key
    // from the table.
    if (lot < 2) return "empty";
    if (lot < 4) return randomInt(0, 10) == 1 ? "advence_cus" : "cus";
    if (lot < 6) return kCash;

    // Works on a copy, so that barring a key for this draw leaves the table's list whole.
    std::vector<std::string> keys = blockKeys_;
    if (!allowStopTouring) std::erase(keys, kStopTouring);
    return keys.empty() ? "empty" : keys[randomInt(0, static_cast<int>(keys.size()) - 1)];
}

const BVMonoPolyGameModel::MPGGameBlock* BVMonoPolyGameModel::findBlock(const std::string& key) const {
    const auto found = blocks_.find(key);
    return found == blocks_.end() ? nullptr : &found->second;
}

int BVMonoPolyGameModel::calcPaymentVal(const std::string& key) const {
    const MPGGameBlock* block = findBlock(key);
    return block ? block->costs.at(level_) : 0;
}

int BVMonoPolyGameModel::get_block_reward_value(const std::string& key) const {
    const MPGGameBlock* block = findBlock(key);
    return block ? block->rewards.at(level_) : 0;
}

bool BVMonoPolyGameModel::shouldImplementImmediately(const std::string& key) const {
    const MPGGameBlock* block = findBlock(key);
    return block && block->shouldImplementImmediately;
}

bool BVMonoPolyGameModel::buyBlock(const std::string& key) {
    const int price = calcPaymentVal(key);
    const int cash = get_cash_value();
    if (cash < price) {
        stage::log("MonopolyGame => no enough cash = %d, price = %d", cash, price);
        return false;
    }
    stage::log("MonopolyGame => enough cash = %d, price = %d", cash, price);
    set_cash_value(cash - price);
    return true;
}

void BVMonoPolyGameModel::recordResult(const std::string& key) {
    if (key == "empty" || key == kStopTouring) return;
    const int reward = get_block_reward_value(key);
    if (key == "fine") {
        takeAway(kCash, reward);
    } else if (key == "lose_cus") {
        // Plain customers go first and advanced ones cover the rest: a loss of 5 from 3 plain and
        // 4 advanced takes 3 and 2.
        customersLost_ = takeAway("cus", reward);
        advancedCustomersLost_ = takeAway("advence_cus", reward - customersLost_);
    } else if (key == "stock_up") {
        stock_keep_high();
    } else if (key == "stock_down") {
        stock_keep_low();
    } else {
        results_[key] += reward;
    }
}

int BVMonoPolyGameModel::takeAway(const std::string& kind, int amount) {
    const auto held = results_.find(kind);
    if (held == results_.end()) return 0;
    // Never takes more than is held, and an entry that falls to zero is erased.
    const int taken = std::min(held->second, amount);
    held->second -= taken;
    if (held->second < 1) results_.erase(held);
    return taken;
}

void BVMonoPolyGameModel::set_cash_value(int cash) {
    results_[kCash] = cash;
}

int BVMonoPolyGameModel::get_cash_value() const {
    return results_.contains(kCash) ? results_.at(kCash) : 0;
}

void BVMonoPolyGameModel::refreshStockPrice() {
    const int factor = level_ + 1;
    // On level 2 the usual 10 to 100 becomes 30 to 300.
    stockPrice_ = static_cast<float>(randomInt(nextPrice_.low * factor, nextPrice_.high * factor));
    nextPrice_ = {};
}

bool BVMonoPolyGameModel::buyStock(int shares) {
    const auto cash = static_cast<float>(get_cash_value());
    const float cost = stockPrice_ * shares;
    if (shares < 1 || !results_.contains(kCash) || cost > cash) return false;
    set_cash_value(static_cast<int>(cash - cost));
    // The average price paid, which needs the old share count: 10 shares at 20 and 10 more at 40
    // give 600 / 20 = 30.
    holdPrice_ = (sharesHeld_ * holdPrice_ + cost) / (sharesHeld_ + shares);
    sharesHeld_ += shares;
    return true;
}

int BVMonoPolyGameModel::sellStock() {
    const int income = static_cast<int>(sharesHeld_ * stockPrice_);
    sharesHeld_ = holdPrice_ = 0;
    results_[kCash] += income;
    return income;
}
