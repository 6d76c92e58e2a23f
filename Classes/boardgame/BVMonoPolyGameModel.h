// The rules and the state of one board game: its tables, the random board, the winnings, the health and the stock
// market. It draws nothing, sends no events and is never saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "boardgame/BoardRules.h"

std::vector<std::string> split_by(std::string text, const std::string& separator);

class BVMonoPolyGameModel {
public:
    struct MPGGameBlock {
        std::string key;
        std::vector<int> costs;  // by level
        std::vector<int> rewards;
        bool isBasicKey = false;
        // Takes effect on landing, where others go into the pack.
        bool shouldImplementImmediately = false;
    };

    struct MPGDec {
        stage::Vec2 offset;  // from the first cell
        int zOrder = 0;
        std::string frameName;
    };

    void initGame(int level, bool allowStopTouring);
    void endGame() { *this = {}; }

    // The board
    const std::vector<board::Direction>& getMapConfigByLevel(int level) const { return layouts_.at(level).path; }
    stage::Vec2 getMainRoleOffsetByLevel(int level) const { return layouts_.at(level).heroOffset; }
    stage::Vec2 getCameraOffsetByLevel(int level) const { return layouts_.at(level).cameraOffset; }
    stage::Vec2 getCornerOffsetByLevel(int level) const { return layouts_.at(level).cornerOffset; }
    int getMainRoleStartBlockByLevel(int level) const { return layouts_.at(level).startCell; }
    const std::vector<MPGDec>& get_mpg_decs_by_level(int level) const { return layouts_.at(level).decorations; }
    const std::string& get_block_by_index(int index) const { return board_.at(index); }
    int get_block_list_size() const { return static_cast<int>(board_.size()); }

    // Blocks and winnings. A key that is not in the table costs and brings nothing.
    int calcPaymentVal(const std::string& key) const;
    int get_block_reward_value(const std::string& key) const;
    bool shouldImplementImmediately(const std::string& key) const;
    // Only pays; `recordResult` hands the reward over.
    bool buyBlock(const std::string& key);
    void recordResult(const std::string& key);
    board::Results get_result_list() const { return results_; }
    void releaseResult(const std::string& key) { results_.erase(key); }
    void set_cash_value(int cash);
    int get_cash_value() const;
    // What the last "lose_cus" took.
    int customersLost() const { return customersLost_; }
    int advancedCustomersLost() const { return advancedCustomersLost_; }

    // Health: the throws that are left
    int get_health_point() const { return health_; }
    void record_health() { --health_; }
    void recover_health() { health_ = healthByLevel_.at(level_); }

    // The stock market
    void refreshStockPrice();
    int getStockCurrentPrice() const { return static_cast<int>(stockPrice_); }
    int getStockHoldNum() const { return static_cast<int>(sharesHeld_); }
    float getStockHoldPrice() const { return holdPrice_; }
    int getStockProfit() const { return static_cast<int>(sharesHeld_ * (stockPrice_ - holdPrice_)); }
    bool buyStock(int shares);
    // Sells every share, and answers with the income.
    int sellStock();
    // These two hold for the next price only.
    void stock_keep_high() { nextPrice_ = {170, 200}; }
    void stock_keep_low() { nextPrice_ = {10, 30}; }

private:
    struct Layout {
        std::vector<board::Direction> path;
        stage::Vec2 heroOffset;
        stage::Vec2 cameraOffset;
        stage::Vec2 cornerOffset;
        int startCell = 0;
        std::vector<MPGDec> decorations;
    };

    // On the first board; the others multiply it.
    struct PriceRange {
        int low = 10;
        int high = 100;
    };

    void loadDetails();
    void loadBlocks();
    void loadPaths();
    void loadOffsets();
    void loadHealth();
    void loadDecorations();

    std::string drawBlock(bool allowStopTouring) const;
    const MPGGameBlock* findBlock(const std::string& key) const;
    // Answers with how much there was to take.
    int takeAway(const std::string& kind, int amount);

    std::vector<std::string> blockKeys_;  // a key listed twice is drawn twice as often
    std::map<std::string, MPGGameBlock> blocks_;
    std::map<int, Layout> layouts_;
    std::vector<int> healthByLevel_;

    int level_ = -1;
    std::vector<std::string> board_;
    int health_ = 0;
    board::Results results_;
    int customersLost_ = 0;
    int advancedCustomersLost_ = 0;

    PriceRange nextPrice_;
    float stockPrice_ = 0;
    float sharesHeld_ = 0;
    float holdPrice_ = 0;
};
