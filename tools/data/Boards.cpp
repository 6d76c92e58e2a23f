#include "tools/data/Boards.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "tools/data/GameData.h"

namespace gamedata {
namespace {

using std::to_string;

constexpr int kBoards = 3;
constexpr int kStepX = 50;
constexpr int kStepY = 25;
constexpr int kBoardScale = 2;
// The smallest purchase of shares at the highest ordinary price.
constexpr int kLeastCashPerLevel = 10000;
// The hero's z-order on a board is this plus the depth of its cell.
constexpr int kHeroZ[kBoards] = {100, 100, 300};

// Steps from the first cell: `down` leads to the lower right of the screen, `left` to the lower left.
struct Cell {
    int down = 0;
    int left = 0;

    int x() const { return kStepX * (down - left); }
    int y() const { return -kStepY * depth(); }
    int depth() const { return down + left; }
    auto operator<=>(const Cell&) const = default;
};

struct Path {
    std::vector<std::string> directions;
    std::set<Cell> cells;
};

Path walk(const Row& board) {
    const std::map<char, std::pair<std::string, Cell>> steps{
        {'D', {"DOWN", {1, 0}}}, {'U', {"UP", {-1, 0}}}, {'L', {"LEFT", {0, 1}}}, {'R', {"RIGHT", {0, -1}}}};
    Path path;
    Cell at;
    for (const auto& leg : words(board.text("route"))) {
        board.require(steps.contains(leg[0]), "a leg begins with D, U, L or R: " + leg);
        const auto& [direction, step] = steps.at(leg[0]);
        for (int n = Row{board.origin, {{leg, leg.substr(1)}}}.integer(leg); n > 0; --n) {
            board.require(path.cells.insert(at).second, "the route crosses itself");
            path.directions.push_back(direction);
            at = {at.down + step.down, at.left + step.left};
        }
    }
    board.require(at == Cell{} && !path.cells.empty(), "the route is not a closed loop");
    return path;
}

// Puts the loop's middle on the middle of the background, and the camera on the hero.
Row offsets(int level, const Row& board, const Path& path) {
    const auto [west, east] = std::ranges::minmax(path.cells, {}, &Cell::x);
    const auto [south, north] = std::ranges::minmax(path.cells, {}, &Cell::y);
    const int x = -(west.x() + east.x()) / 2;
    const int y = -(south.y() + north.y()) / 2;
    return {.cells = {{"level", to_string(level)},
                      {"init_block", "0"},
                      {"main_role_offset_x", "0"},
                      {"main_role_offset_y", to_string(board.integer("heroLift"))},
                      {"LU_corner_offset_x", to_string(x)},
                      {"LU_corner_offset_y", to_string(y)},
                      {"camera_offset_x", to_string(-x * kBoardScale)},
                      {"camera_offset_y", to_string(-y * kBoardScale)}}};
}

std::vector<std::string> decorations(const Table& table, int level, const Path& path) {
    std::vector<std::string> codes;
    for (const Row& row : table) {
        row.require(row.integer("board") >= 0 && row.integer("board") < kBoards, "there is no such board");
        if (row.integer("board") != level) continue;
        const Cell cell{row.integer("down"), row.integer("left")};
        row.require(!path.cells.contains(cell), "the decoration stands on the road");
        row.require(row.text("name").find('_') == std::string::npos, "the name must not hold an underscore");
        codes.push_back(fmt::format("{}_{}_{}_{}", row.text("name"), cell.x(), cell.y() + row.integer("lift"),
                                    kHeroZ[level] + cell.depth()));
    }
    return codes;
}

// The game reads the boards side by side, each column filled up with "END".
Table sideBySide(const std::map<std::string, std::vector<std::string>>& columns) {
    size_t longest = 0;
    for (const auto& [name, cells] : columns) longest = std::max(longest, cells.size());
    Table table(longest + 1);
    for (const auto& [name, cells] : columns) {
        for (size_t i = 0; i < table.size(); ++i) table[i].cells[name] = i < cells.size() ? cells[i] : "END";
    }
    return table;
}

void checkBlocks(const GameData& data) {
    const std::set<std::string> mishaps{"stop_touring", "fine", "lose_cus", "stock_up", "stock_down"};
    std::set<std::string> needed{"cus", "advence_cus", "mpg_cash"};
    for (const Row& row : data.table("monopoly-blocks")) {
        const std::string& key = row.text("block_key");
        const bool mishap = mishaps.contains(key);
        const bool prize = !mishap && key != "stock";
        needed.erase(key);
        row.integer("isBasicKey");
        row.require((row.integer("shouldImplementImmediately") != 0) == mishap,
                    "penalties and stock moves apply at once, and nothing else does");
        for (int board = 1; board <= kBoards; ++board) {
            const int cost = row.integer(fmt::format("cost_l{}", board));
            row.require(prize ? cost >= 0 : cost == 0, "only prizes have a price");
            row.require(row.integer(fmt::format("reward_l{}", board)) >= (prize ? 1 : 0), "the reward is too small");
        }
        std::vector<std::string> texts;
        if (key != "stock") texts = {key + "_words_0", key + "_words_1"};
        if (prize) texts.push_back(key + "_report_text");
        for (const auto& text : texts) row.require(data.texts.has(text), "there is no text for the key " + text);
    }
    if (!needed.empty()) data.table("monopoly-blocks").back().require(false, *needed.begin() + " needs a row");
}

}  // namespace

void compileBoards(GameData& data) {
    checkBlocks(data);
    const Table& boards = data.table("boards/boards");
    boards.back().require(boards.size() == kBoards, fmt::format("the game has {} boards", kBoards));
    std::map<std::string, std::vector<std::string>> paths;
    std::map<std::string, std::vector<std::string>> placed;
    for (int level = 0; level < kBoards; ++level) {
        const Row& board = boards[level];
        board.require(board.integer("cash") >= kLeastCashPerLevel * (level + 1), "cash would not buy any shares");
        board.require(board.integer("throws") > 0 && board.integer("tickets") > 0,
                      "throws and tickets must be above 0");
        const Path path = walk(board);
        paths[fmt::format("level{}", level + 1)] = path.directions;
        placed[fmt::format("decoration_code_l{}", level)] = decorations(data.table("boards/decorations"), level, path);
        data.tables["monopoly-map-offset"].push_back(offsets(level, board, path));
        data.tables["monopoly-health"].push_back({.cells = {{"health", board.text("throws")}}});
        data.tables["monopoly-requirements"].push_back(
            {.cells = {{"mgp_cash", board.text("cash")}, {"mpg_ticket", board.text("tickets")}}});
    }
    data.tables["monopoly-map"] = sideBySide(paths);
    data.tables["monopoly-decs"] = sideBySide(placed);
}

}  // namespace gamedata
