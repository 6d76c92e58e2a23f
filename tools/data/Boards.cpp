/*
 * Turns the written routes and plans of the board game into tables for the game, and throws at the
 * first row that breaks a rule. compileBoards checks the blocks, then takes the boards one by one:
 * walk turns a route into directions and cells, readScenery holds the drawn plan against those
 * cells, and decorations turns the plan into placement codes. Later steps rely on the checks of
 * earlier ones, so their order matters. Cells are counted from the board's starting cell, which
 * lets route, plan and screen positions be compared directly.
 */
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
// The ground's layers lie under the first background piece.
constexpr int kSeaZ = -400;
constexpr int kLandZ = -200;
// A cell's depth is added to the z-order of its layer, so neighbouring layers stay apart only
// while the depths on one board differ by less than this.
constexpr int kLayerHeight = 100;
constexpr int kTilePatterns = 2;
constexpr auto kNowhere = std::string::npos;

// Steps from the first cell: `down` leads to the lower right of the screen, `left` to the lower left.
struct Cell {
    int down = 0;
    int left = 0;

    int x() const { return kStepX * (down - left); }
    // Both kinds of step go down the screen, where y falls. The cell {2, 1} lies at x = 50 * (2 -
    // 1) = 50 and y = -25 * 3 = -75.
    int y() const { return -kStepY * depth(); }
    int depth() const { return down + left; }
    // Sorts by `down`, then by `left`, so that cells can be kept in sets and maps. This is not the
    // drawing order, which follows depth().
    auto operator<=>(const Cell&) const = default;
};

// One direction per step and one cell per step's starting point, so both have the same size.
struct Path {
    std::vector<std::string> directions;
    std::set<Cell> cells;
};

// Follows legs such as "D2 L1 U2 R1". That route visits {0,0}, {1,0}, {2,0}, {2,1}, {1,1} and
// {0,1}, then returns to {0,0}, which gives six directions and six cells.
Path walk(const Row& board) {
    const std::map<char, std::pair<std::string, Cell>> steps{
        {'D', {"DOWN", {1, 0}}}, {'U', {"UP", {-1, 0}}}, {'L', {"LEFT", {0, 1}}}, {'R', {"RIGHT", {0, -1}}}};
    Path path;
    Cell at;
    for (const auto& leg : words(board.text("route"))) {
        // Must come before steps.at, which would otherwise throw an error that does not name the
        // row.
        board.require(steps.contains(leg[0]), "a leg begins with D, U, L or R: " + leg);
        const auto& [direction, step] = steps.at(leg[0]);
        // The temporary row borrows the number check of Row::integer. Its only column is named
        // after the leg, so a bad count is reported as "D5x is not a whole number" at the board's
        // own origin.
        for (int n = Row{board.origin, {{leg, leg.substr(1)}}}.integer(leg); n > 0; --n) {
            // The cell is recorded before the step is taken. The last step therefore comes back to
            // the start without inserting it twice, while any earlier return counts as a crossing.
            board.require(path.cells.insert(at).second, "the route crosses itself");
            path.directions.push_back(direction);
            at = {at.down + step.down, at.left + step.left};
        }
    }
    // offsets takes the smallest and largest of the cells, so an empty route must not get past
    // this point.
    board.require(at == Cell{} && !path.cells.empty(), "the route is not a closed loop");
    return path;
}

// Puts the loop's middle on the middle of the background, and the camera on the hero.
Row offsets(int level, const Row& board, const Path& path) {
    // For the loop "D2 L1 U2 R1", x runs from -50 to 100 and y from -75 to 0. The offsets become
    // -(50) / 2 = -25 and 75 / 2 = 37, and the camera gets them negated and doubled: 50 and -74.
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

// A board's plan: what each cell is made of, and what stands on it.
struct Scenery {
    std::set<Cell> all;
    std::set<Cell> land;
    std::map<Cell, std::string> props;
};

// Each row of the plan is one value of `left` and each character in it one value of `down`. The
// rows count in the order in which the table lists them.
Scenery readScenery(const GameData& data, int level, const Path& path) {
    Table plan;
    std::ranges::copy_if(data.table("boards/scenery"), std::back_inserter(plan),
                         [&](const Row& row) { return row.integer("board") == level; });
    const auto first =
        std::ranges::find_if(plan, [](const Row& row) { return row.text("plan").find('S') != kNowhere; });
    data.table("boards/boards")[level].require(first != plan.end(), "the board's plan has no S");
    // With the S at index 4 of row 2, the origin is {4, 2}, and a mark at index 6 of row 1 becomes
    // the cell {2, -1}.
    const Cell origin{static_cast<int>(first->text("plan").find('S')), static_cast<int>(first - plan.begin())};

    const Table& props = data.table("boards/props");
    Scenery scenery;
    for (int left = 0; left < std::ssize(plan); ++left) {
        const Row& row = plan[left];
        int down = 0;
        for (const char mark : row.text("plan")) {
            const Cell cell{down++ - origin.down, left - origin.left};
            const bool isRoad = mark == 'S' || mark == '=';
            // Compares both ways: a road mark off the route fails, and so does another mark on it.
            row.require(isRoad == path.cells.contains(cell), "the plan's road does not follow the route");
            scenery.all.insert(cell);
            if (isRoad || mark == '#') {
                scenery.land.insert(cell);
            } else if (mark != '~') {
                const auto prop =
                    std::ranges::find(props, std::string{mark}, [](const Row& p) { return p.text("mark"); });
                row.require(prop != props.end(), fmt::format("no prop has the mark {}", mark));
                // decorations joins name, x, y and z with underscores, so one inside the name
                // would shift the fields.
                prop->require(prop->text("name").find('_') == kNowhere, "the name must not hold an underscore");
                // A prop that does not stand on land leaves its cell out of `land`, and
                // decorations then paves it with sea.
                if (prop->text("on") == "land") scenery.land.insert(cell);
                scenery.props[cell] = prop->text("name");
            }
        }
    }
    return scenery;
}

// Diagonal neighbours count too, so a cell at an inner corner is also on the edge. A cell outside
// the area always is.
bool isOnEdge(Cell cell, const std::set<Cell>& area) {
    for (const int down : {-1, 0, 1}) {
        for (const int left : {-1, 0, 1}) {
            if (!area.contains({cell.down + down, cell.left + left})) return true;
        }
    }
    return false;
}

// The ground is made of decorations too: a few small tiles cost far less texture than a picture of each board.
std::vector<std::string> decorations(const Row& board, int level, const Scenery& scenery) {
    std::vector<std::string> codes;
    const auto place = [&](const std::string& name, Cell cell, int layer) {
        // A prop "tree" on the cell {2, 1} of the first board becomes "tree_50_-75_103", as its
        // z-order is 100 plus the depth 3.
        codes.push_back(fmt::format("{}_{}_{}_{}", name, cell.x(), cell.y(), layer + cell.depth()));
    };
    const auto pave = [&](const std::string& kind, Cell cell, const std::set<Cell>& area, int layer) {
        // The edge piece goes one layer below the tiles of its own kind, so those tiles cover its
        // inner part. From bottom to top the layers are sea edge, sea, land edge, land.
        if (isOnEdge(cell, area)) place(kind + "Edge", cell, layer - kLayerHeight);
        // Odd and even tiles alternate like a chessboard's squares.
        const int pattern = std::abs(cell.down * 7 + cell.left * 3 + cell.down * cell.left) / 2 % kTilePatterns;
        // Yields a tile number from 0 to 3. For the cell {2, 1} the pattern is (14 + 3 + 2) / 2 %
        // 2 = 1 and the depth is odd, so the tile is 2 * 1 + 1 = 3. The depth can be negative,
        // hence std::abs before the remainder.
        place(kind + to_string(2 * pattern + std::abs(cell.depth()) % 2), cell, layer);
    };
    for (const Cell cell : scenery.all) {
        const bool isLand = scenery.land.contains(cell);
        // Land at the shore gets sea beneath it as well; inner land does not, which saves
        // decorations.
        if (!isLand || isOnEdge(cell, scenery.land)) pave(board.text("sea"), cell, scenery.all, kSeaZ);
        if (isLand) pave(board.text("land"), cell, scenery.land, kLandZ);
    }
    // Props share the hero's z-order scale, so one lower on the screen than the hero is drawn in
    // front of him and one higher up behind him.
    for (const auto& [cell, name] : scenery.props) place(name, cell, kHeroZ[level]);
    return codes;
}

// The game reads the boards side by side, each column filled up with "END".
Table sideBySide(const std::map<std::string, std::vector<std::string>>& columns) {
    size_t longest = 0;
    for (const auto& [name, cells] : columns) longest = std::max(longest, cells.size());
    // The extra row gives even the longest column an "END". Columns of 6 and 4 cells make 7 rows,
    // with one and three of them.
    Table table(longest + 1);
    for (const auto& [name, cells] : columns) {
        for (size_t i = 0; i < table.size(); ++i) table[i].cells[name] = i < cells.size() ? cells[i] : "END";
    }
    return table;
}

// Sorts blocks into mishaps, "stock" and prizes, where every other key is a prize. A prize may
// cost something and must reward at least 1; the others must cost 0.
void checkBlocks(const GameData& data) {
    const std::set<std::string> mishaps{"stop_touring", "fine", "lose_cus", "stock_up", "stock_down"};
    std::set<std::string> needed{"cus", "advence_cus", "mpg_cash"};
    for (const Row& row : data.table("monopoly-blocks")) {
        const std::string& key = row.text("block_key");
        const bool mishap = mishaps.contains(key);
        const bool prize = !mishap && key != "stock";
        needed.erase(key);
        // The value is not used here; the call makes a missing or malformed number fail.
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
    // The loop below indexes by level, so the count must be right first.
    boards.back().require(boards.size() == kBoards, fmt::format("the game has {} boards", kBoards));
    std::map<std::string, std::vector<std::string>> paths;
    std::map<std::string, std::vector<std::string>> placed;
    for (int level = 0; level < kBoards; ++level) {
        const Row& board = boards[level];
        board.require(board.integer("cash") >= kLeastCashPerLevel * (level + 1), "cash would not buy any shares");
        board.require(board.integer("throws") > 0 && board.integer("tickets") > 0,
                      "throws and tickets must be above 0");
        const Path path = walk(board);
        // The path columns count from 1 and the decoration columns from 0.
        paths[fmt::format("level{}", level + 1)] = path.directions;
        placed[fmt::format("decoration_code_l{}", level)] = decorations(board, level, readScenery(data, level, path));
        // Rows are appended in the order of the levels, so the row number is the level. Adding
        // tables leaves `boards` valid, because std::map does not move its elements.
        data.tables["monopoly-map-offset"].push_back(offsets(level, board, path));
        data.tables["monopoly-health"].push_back({.cells = {{"health", board.text("throws")}}});
        data.tables["monopoly-requirements"].push_back(
            {.cells = {{"mgp_cash", board.text("cash")}, {"mpg_ticket", board.text("tickets")}}});
    }
    data.tables["monopoly-map"] = sideBySide(paths);
    data.tables["monopoly-decs"] = sideBySide(placed);
}

}  // namespace gamedata
