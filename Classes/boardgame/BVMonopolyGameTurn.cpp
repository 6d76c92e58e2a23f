// The two dice, and the hero's walk with the camera after it.
#include <algorithm>

#include "BVResUtil.h"
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMDicePanel.h"
#include "boardgame/UIMPGBars.h"
#include "boardgame/UIMpgGoldDicePanel.h"
#include "boardgame/UIMpgSelectionPanel.h"
#include "boardgame/VWMonoPolyMainRole.h"
#include "core/AdManager.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "ui/UIProgressShield.h"

using namespace stage;

namespace {

// Radii round the icons' positions within which a touch counts.
constexpr float kGoldDiceReach = 45;
constexpr float kDiceReach = 70;
constexpr float kChargeSeconds = 1;
constexpr float kStepInterval = 0.44f;

bool channelHasGoldDice() {
    const std::string channel = Bridge::getPlatformName();
    return channel != "nubiya" && channel != "coolpad" && channel != "pellimo" && channel != "lenovo";
}

void glitter(Sprite* goldDice) {
    board::loop(goldDice, BVResUtil::getAnimation("gold_dice_%d", 0.1f, 10));
}

}  // namespace

void BVMonopolyGame::addGoldDice() {
    // The icon is created on every channel and merely hidden where there is no gold dice, so the
    // code that uses its pointer needs no check for null.
    goldDiceIcon_ =
        ui::addSprite(interface_, {.frame = "gold_dice_0", .at = {visibleSize().width - 165, 193}, .scale = 2});
    glitter(goldDiceIcon_);
    goldDiceIcon_->setVisible(channelHasGoldDice());
    goldDiceMask_ = make_auto<UIProgressShield>(goldDiceIcon_, SpriteFrame::named("gold_dice_mask"));
    // The mask starts at 1, the value that increaseGoldDiceStep gives it for a full charge.
    goldDiceMask_->setPercentage(1, false, 0);
}

// Notes in touched_ which dice was pressed. onDiceBtnEnded acts on that note and does not look at
// where the finger is lifted.
bool BVMonopolyGame::onDiceBtnBegin(const Touch& touch) {
    if (guiding_) return false;
    // The touch is compared with the icons' positions without conversion, which holds as long as
    // their parent is neither shifted nor scaled.
    const auto isWithin = [&](const Node* icon, float reach) {
        return (touch.position - icon->position()).length() < reach;
    };
    // Tested first, so the gold dice wins where the two circles overlap.
    if (isWithin(goldDiceIcon_, kGoldDiceReach)) {
        touched_ = Touched::goldDice;
    } else if (isWithin(diceIcon_, kDiceReach)) {
        touched_ = Touched::dice;
        diceIcon_->setFrame("dice_icon_down");
    } else {
        touched_ = Touched::nothing;
    }
    return touched_ != Touched::nothing;
}

void BVMonopolyGame::onDiceBtnEnded(const Touch&) {
    // The game may have ended between press and release.
    if (gameOver_) return;
    diceIcon_->setFrame("dice_icon");
    if (touched_ == Touched::goldDice) onGoldDicePressed();
    if (touched_ == Touched::dice) onMoveBtnPressed();
}

// The common condition for both kinds of dice. throwAllowed_ is false from the throw until land,
// so a second throw cannot start during a walk.
bool BVMonopolyGame::canThrow() const {
    return !guiding_ && !gameOver_ && throwAllowed_ && model_.get_health_point() > 0;
}

void BVMonopolyGame::onMoveBtnPressed() {
    if (!canThrow()) return;
    // The value is drawn before the panel opens; the panel merely plays it and starts the walk
    // when it leaves.
    const int steps = randomInt(1, 6);
    addChild(make_auto<UIMDicePanel>(steps, [this, steps] { moveStep(steps, false); }), kPanelZ);
    BVResUtil::playSfx("dice.wav");
    throwAllowed_ = false;
}

void BVMonopolyGame::onGoldDicePressed() {
    if (!canThrow()) return;
    if (!AdManager::IsRewardReady()) {
        return addChild(make_auto<UIMpgSelectionPanel>(false, tr("ad_not_enough_title"), tr("ad_not_enough_tip")),
                        kPanelZ);
    }
    // The touch test ignores visibility, so a channel whose icon is hidden has to be turned away
    // here as well.
    if (goldCharge_ < kFullGoldCharge || !channelHasGoldDice()) return;

    using enum AdManager::RewardEvent;
    // Captures nothing of the scene, so the music comes back even if the scene is gone by the time
    // the video closes.
    const auto resumeMusic = [](const std::string&) { audio::resumeMusic(); };
    audio::pauseMusic();
    AdManager::ShowRewardAd("ad_mpg_gold_dice_video", {Rewarded, whileAlive(this, &BVMonopolyGame::onGoldDiceEarned)},
                            {Closed, resumeMusic}, {Cancelled, resumeMusic});
}

void BVMonopolyGame::onGoldDiceEarned() {
    // A video that is slow to start leaves time for an ordinary throw; the charge is then kept.
    if (!canThrow()) return;
    throwAllowed_ = false;
    // The charge is spent when the reward arrives, not when the video opens, so a cancelled video
    // costs nothing.
    clearGoldDiceStep();
    addChild(make_auto<UIMpgGoldDicePanel>([this](int steps) { onGoldDiceSelected(steps); }), kPanelZ);
}

void BVMonopolyGame::increaseGoldDiceStep() {
    // Returning when full also keeps a second glitter loop from being started on the icon.
    if (goldCharge_ == kFullGoldCharge) return;
    if (++goldCharge_ == kFullGoldCharge) glitter(goldDiceIcon_);
    // Without the cast, integer division would give 0 for any charge short of full.
    goldDiceMask_->setPercentage(static_cast<float>(goldCharge_) / kFullGoldCharge, true, kChargeSeconds);
}

void BVMonopolyGame::clearGoldDiceStep() {
    goldCharge_ = 0;
    goldDiceMask_->setPercentage(0, true, kChargeSeconds);
    // Ends the endless glitter, which starts again when the charge is next full.
    goldDiceIcon_->stopAllActions();
}

// Starts a walk: the health is charged once per throw, whatever the number of steps, and an
// ordinary throw also charges the gold dice.
void BVMonopolyGame::moveStep(int steps, bool isGold) {
    throwAllowed_ = false;
    if (!isGold) increaseGoldDiceStep();
    // Has to come before the bar is set, which then reads the new health from the model.
    model_.record_health();
    healthBar_->set_left(model_.get_health_point());
    // The first call is not counted as a repeat, so steps - 1 repeats make steps calls. For 3
    // steps they come at 0.44, 0.88 and 1.32 seconds, and land follows at 4 * 0.44 = 1.76, one
    // interval after the last step.
    scheduler().schedule(this, format("monopoly_game_main_role_move_%d", currentCell_),
                         {.interval = kStepInterval, .repeat = steps - 1}, [this] { stepOnce(); });
    scheduleOnce(format("monopoly_game_main_role_move_%d_last", currentCell_), (steps + 1) * kStepInterval,
                 [this] { land(); });
}

void BVMonopolyGame::stepOnce() {
    // The road is a ring: from the last cell the hero goes on to cell 0.
    const int next = (currentCell_ + 1) % model_.get_block_list_size();
    hero_->step_next(directions_[currentCell_]);
    // During a step the hero overlaps both cells, so the higher of their two orders is used to
    // keep either from covering it.
    hero_->setZOrder(kHeroBaseZ[level_] + std::max(cellZOrders_[currentCell_], cellZOrders_[next]));
    moveContainer(directions_[currentCell_], VWMonoPolyMainRole::kStepSeconds);
    // Updated last, because the lines above need the cell being left: its entry in directions_ is
    // the way out of it.
    currentCell_ = next;
}

void BVMonopolyGame::land() {
    throwAllowed_ = true;
    // Turns the hero towards the next cell before the landing is handled.
    hero_->set_direction(directions_[currentCell_], true);
    analyzeResult(model_.get_block_by_index(currentCell_));
}

// Shifts the map against the hero's step. The step is in the map's own units, hence the factor of
// its scale: for DOWN, which leads right and down, the map moves left and up.
void BVMonopolyGame::moveContainer(direction towards, float seconds) {
    // Relative, so that steps which overlap in a slow frame still add up and the hero stays in the middle.
    map_->run(act::moveBy(seconds, -board::getNextPosByDir({}, towards, kCellStep) * map_->scale()));
}
