// Laying out the scenery, the cells and the hero.
#include "BVResUtil.h"
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/BoardViews.h"
#include "boardgame/VWMonoPolyMainRole.h"
#include "core/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace stage;
using enum board::Direction;

namespace {

// The background pieces lie at -100, 0, 100 and so on, while the cells start at 0 and move by one
// per step.
constexpr int kFirstPieceZ = -100;
constexpr int kPieceZStep = 100;
constexpr float kMapScale = 2;

}  // namespace

void BVMonopolyGame::prepareMap(int level) {
    const Vec2 centre = visibleSize().centre();
    map_ = ui::addGroup(this, centre);
    map_->setSize(visibleSize());
    map_->setAnchor(anchor::kCentre);
    // Everything on the road is measured from this point, so it has to be known before the scenery
    // and the cells are laid.
    startPoint_ = centre + model_.getCornerOffsetByLevel(level);
    stage::log("BVMonopolyGame => start_point: %f, %f", startPoint_.x, startPoint_.y);
    directions_ = model_.getMapConfigByLevel(level);
    addScenery();
    addCells();
}

void BVMonopolyGame::addScenery() {
    const Vec2 centre = visibleSize().centre();
    int z = kFirstPieceZ;
    std::string frame;
    // Pieces are numbered from 0 and the first missing number ends the row, so a gap would hide
    // those after it.
    for (int i = 0; (frame = BVResUtil::getMPGBgFrameName(level_, i)) != BVResUtil::kNoFrame; ++i) {
        ui::addSprite(map_, {.frame = frame, .at = centre, .z = z});
        z += kPieceZStep;
    }
    // The animated pieces share one depth, a step above the last background piece: after two of
    // those, at -100 and 0, it is 100.
    for (int i = 0; (frame = BVResUtil::getMonopolyGameAnimFirst(level_, i)) != BVResUtil::kNoFrame; ++i) {
        board::loop(ui::addSprite(map_, {.frame = frame, .at = centre, .z = z}),
                    BVResUtil::getMonopolyGameAnim(level_, i));
    }
    for (const auto& [offset, zOrder, name] : model_.get_mpg_decs_by_level(level_)) {
        frame = BVResUtil::getMonopolyGameAnimFirst(name);
        board::loop(ui::addSprite(map_, {.frame = frame, .at = startPoint_ + offset, .z = zOrder}),
                    BVResUtil::getMonopolyGameAnim(name));
    }
}

void BVMonopolyGame::addCells() {
    Vec2 position = startPoint_;
    int z = 0;
    for (int i = 0; i < model_.get_block_list_size(); ++i) {
        ui::addSprite(map_, {.frame = cellFrame(i), .at = position, .z = z})->setTag(i);
        // Tag and depth are both kept by cell index, so entry i of `cellZOrders_` belongs to the
        // sprite tagged i.
        cellZOrders_.push_back(z);
        // Direction i leads from cell i to the next, so place and depth advance only after the
        // cell is laid. The board was drawn with one block per direction, which keeps this index
        // in range.
        position = board::getNextPosByDir(position, directions_[i], kCellStep);
        z += board::leadsToFront(directions_[i]) ? 1 : -1;
    }
}

std::string BVMonopolyGame::cellFrame(int index) const {
    const std::string& key = model_.get_block_by_index(index);
    // The key of a filled cell is also the name of its frame.
    if (key != "empty") return key;
    std::string road = getEmptyBlockByIndex(index);
    if (road != "normal") return road;
    return directions_[index] == LEFT || directions_[index] == RIGHT ? "road_normal_hor" : "road_normal_ver";
}

std::string BVMonopolyGame::getEmptyBlockByIndex(int index) const {
    const direction out = directions_.at(index);
    // The road is a loop, so the first cell is entered by the last direction.
    const direction in = index == 0 ? directions_.back() : directions_[index - 1];
    if (in == out) return "normal";
    // A corner looks the same walked either way: left then down, and up then right, both join the
    // right and lower sides and give "road_left".
    if (out == DOWN) return in == LEFT ? "road_left" : "road_up";
    if (out == UP) return in == LEFT ? "road_down" : "road_right";
    if (out == LEFT) return in == UP ? "road_up" : "road_right";
    return in == UP ? "road_left" : "road_down";
}

void BVMonopolyGame::startGame() {
    currentCell_ = model_.getMainRoleStartBlockByLevel(level_);
    hero_ = make_auto<VWMonoPolyMainRole>(startPoint_ + model_.getMainRoleOffsetByLevel(level_), kCellStep, level_);
    hero_->set_direction(directions_.at(0), true);
    map_->addChild(hero_, kHeroBaseZ[level_] + 1);
    map_->setScale(kMapScale);
    // Moves the map within the scene, so the offset is not enlarged by the map's scale.
    map_->setPosition(map_->position() + model_.getCameraOffsetByLevel(level_));
}
