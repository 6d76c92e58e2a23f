// Running out of health, the one refill, and the way back to the restaurant.
#include "BVResUtil.h"
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMPGBars.h"
#include "boardgame/UIMpgSelectionPanel.h"
#include "core/AdManager.h"
#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "engine/platform/Audio.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"

using namespace stage;

namespace {

constexpr int kHealthDialogTag = 34948;

}  // namespace

void BVMonopolyGame::checkHealth() {
    // An earlier turn's effect may end during the last walk, whose own landing is still to come.
    if (model_.get_health_point() > 0 || !throwAllowed_) return;
    // The video is offered only while one is ready and none has refilled the health in this game.
    showHealthEmptyPanel(AdManager::IsRewardReady() && !healthAdUsed_);
    // Logged once per game, even if the health runs out again after a refill.
    if (!std::exchange(exhaustionLogged_, true)) logExit("exit_mpg_game");
}

void BVMonopolyGame::showHealthEmptyPanel(bool offerAd) {
    if (gameOver_) return;
    // Keeps at most one health dialog open, since a later check may ask again.
    interface_->removeChildByTag(kHealthDialogTag);
    // Without an offer either button counts as a refusal, and so ends the game.
    const auto onAnswer = [this, offerAd](bool confirmed) { onAdRecoverHealth(offerAd && confirmed); };
    const std::string text = tr(offerAd ? "ad_recover_health_content" : "health_empty_tip");
    interface_->addChild(make_auto<UIMpgSelectionPanel>(offerAd, tr("health_empty_title"), text, onAnswer), kPanelZ,
                         kHealthDialogTag);
}

void BVMonopolyGame::onAdRecoverHealth(bool accepted) {
    if (!accepted) return executeGameOverProgram();

    using enum AdManager::RewardEvent;
    // Runs after the video whether or not it was rewarded. If the health is still empty, the
    // dialog returns without the offer, leaving only the way out.
    const auto afterVideo = whileAlive(this, [this] {
        audio::resumeMusic();
        if (model_.get_health_point() < 1) showHealthEmptyPanel(false);
    });
    audio::pauseMusic();
    AdManager::ShowRewardAd("ad_mpg_recover_health_video", {Rewarded, whileAlive(this, &BVMonopolyGame::refillHealth)},
                            {Closed, afterVideo}, {Cancelled, afterVideo});
}

void BVMonopolyGame::refillHealth() {
    // A reward that arrives after the end changes nothing.
    if (gameOver_) return;
    model_.recover_health();
    healthBar_->set_left(model_.get_health_point());
    healthAdUsed_ = true;
    // Also clears a dialog that `afterVideo` put up, should the reward arrive after the closing.
    interface_->removeChildByTag(kHealthDialogTag);
}

void BVMonopolyGame::onGameExitBtn() {
    if (guiding_) return;
    logExit("exit_mpg_game_manually");
    executeGameOverProgram();
}

void BVMonopolyGame::logExit(const char* event) const {
    ThinkingDataBridge::logUserEvent(event, {{"level", level_}});
}

void BVMonopolyGame::executeGameOverProgram() {
    // Several paths lead here, and this lets only the first one through, so the results are sent
    // and the scene is popped once.
    if (std::exchange(gameOver_, true)) return;
    for (const char* sheet : board::kSheets) SpriteFrame::unloadSheet(sheet);
    Animation::forgetUnloaded();
    const board::Results results = packContent();
    // The winnings go out with the event while the scene still exists; popping it comes last.
    emit(N_MPG_GAME_EXIT, {results.begin(), results.end()});
    BVResUtil::playBgm("bgm.mp3");
    director().popScene();
}
