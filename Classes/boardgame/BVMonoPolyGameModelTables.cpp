// Reading the board game's five tables.
#include <stdexcept>

#include "boardgame/BVMonoPolyGameModel.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

using namespace stage;

namespace {

// Hands the rows over by value, so a loop can run straight over the call.
ValueArray rowsOf(const char* file) {
    return loadPropertyList(file).asArray();
}

// The name is a column prefix: "camera" reads `camera_offset_x` and `camera_offset_y`, both as
// whole numbers.
Vec2 offsetOf(const Value& row, const std::string& name) {
    return {row[name + "_offset_x"].asInt(), row[name + "_offset_y"].asInt()};
}

// A number that does not parse is logged and leaves the value as it was.
template <class Parse>
void parseInto(Parse parse) {
    try {
        parse();
    } catch (const std::invalid_argument&) {
        logLine("BVMonopolyGame => mpg_dec invalid_argument");
    } catch (const std::out_of_range&) {
        logLine("BVMonopolyGame => mpg_dec out_of_range");
    }
}

// "name_x_y_z". The place is kept only when both of its numbers parse; the depth stands on its own.
BVMonoPolyGameModel::MPGDec parseDecoration(const std::string& code) {
    std::vector<std::string> pieces = split_by(code, "_");
    // Missing pieces become empty strings, which fail to parse and leave the defaults.
    // "tree_120_-40_7" gives frame "tree", offset (120, -40) and depth 7; a frame name therefore
    // cannot contain an underscore.
    pieces.resize(4);
    BVMonoPolyGameModel::MPGDec decoration{.frameName = pieces[0]};
    // Both numbers are parsed before the assignment, so a bad y does not leave a new x behind.
    parseInto([&] { decoration.offset = {std::stof(pieces[1]), std::stof(pieces[2])}; });
    parseInto([&] { decoration.zOrder = std::stoi(pieces[3]); });
    return decoration;
}

}  // namespace

// Eats its own copy of the text from the front. Empty pieces are kept, so "a__b" gives "a", "" and
// "b", and a text without the separator comes back as one piece. The separator must not be empty,
// since each round has to shorten the text.
std::vector<std::string> split_by(std::string text, const std::string& separator) {
    std::vector<std::string> pieces;
    for (size_t cut; (cut = text.find(separator)) != std::string::npos; text.erase(0, cut + separator.size())) {
        pieces.push_back(text.substr(0, cut));
    }
    pieces.push_back(text);
    return pieces;
}

void BVMonoPolyGameModel::loadDetails() {
    // Paths and decorations are appended to the layouts, so a second load without this would
    // double them.
    layouts_.clear();
    loadBlocks();
    loadPaths();
    loadOffsets();
    loadHealth();
    loadDecorations();
}

void BVMonoPolyGameModel::loadBlocks() {
    blockKeys_.clear();
    blocks_.clear();
    for (const Value& row : rowsOf("monopoly-blocks.plist")) {
        const std::string key = row["block_key"].asString();
        // A repeated key adds weight to the draw, while its last row alone decides its costs and
        // rewards.
        blockKeys_.push_back(key);
        blocks_[key] = {.key = key,
                        .costs = {row["cost_l1"].asInt(), row["cost_l2"].asInt(), row["cost_l3"].asInt()},
                        .rewards = {row["reward_l1"].asInt(), row["reward_l2"].asInt(), row["reward_l3"].asInt()},
                        .isBasicKey = row["isBasicKey"].asInt() != 0,
                        .shouldImplementImmediately = row["shouldImplementImmediately"].asInt() != 0};
    }
}

void BVMonoPolyGameModel::loadPaths() {
    const std::map<std::string, board::Direction> directions{
        {"DOWN", board::DOWN}, {"UP", board::UP}, {"LEFT", board::LEFT}, {"RIGHT", board::RIGHT}};
    for (const Value& row : rowsOf("monopoly-map.plist")) {
        for (int level = 0; level < board::kLevels; ++level) {
            const auto direction = directions.find(row[format("level%d", level + 1)].asString());
            // Words that are no direction are skipped, so a level with a shorter road can leave
            // its later rows blank.
            if (direction != directions.end()) layouts_[level].path.push_back(direction->second);
        }
    }
}

void BVMonoPolyGameModel::loadOffsets() {
    for (const Value& row : rowsOf("monopoly-map-offset.plist")) {
        // The level is used as it stands and has to count from 0 to meet the path read from
        // "level1".
        Layout& layout = layouts_[row["level"].asInt()];
        layout.heroOffset = offsetOf(row, "main_role");
        layout.cameraOffset = offsetOf(row, "camera");
        layout.cornerOffset = offsetOf(row, "LU_corner");
        layout.startCell = row["init_block"].asInt();
    }
}

void BVMonoPolyGameModel::loadHealth() {
    healthByLevel_.clear();
    // The order of the rows is the level: the first row belongs to level 0.
    for (const Value& row : rowsOf("monopoly-health.plist")) healthByLevel_.push_back(row["health"].asInt());
}

void BVMonoPolyGameModel::loadDecorations() {
    const ValueArray rows = rowsOf("monopoly-decs.plist");
    for (int level = 0; level < board::kLevels; ++level) {
        for (const Value& row : rows) {
            // These columns count from 0, unlike those of the map table.
            const std::string code = row[format("decoration_code_l%d", level)].asString();
            // Ends this level's column only; the other levels may have longer ones.
            if (code == "END") break;
            layouts_[level].decorations.push_back(parseDecoration(code));
        }
    }
}
