/*
 * Offers advertisements through bubbles in the world, for decorations and for machines under
 * construction. A tap on a bubble leads to `askToWatch`, whose dialog holds the callback for the
 * reward. For a decoration the reward stores the time of the view, which `candidateVariants` reads
 * when it next chooses; for a building it emits an event with the machine's id. The decoration's
 * bubble keeps its own data, while the building's offer lives in `offeredBuilding` and
 * `buildingBubbles`.
 */
#include "features/BVChanceAdBoostModel.h"

#include <limits>
#include <utility>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVDecorationVO.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "panels/shop/UIWatchAdConfirmPanel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/VWAdBubble.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"

namespace {

constexpr const char* kDecorationAd = "ad_try_dec_video";
constexpr float kCheckInterval = 60;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

std::string lastWatchedKey(const std::string& resId, int variant) {
    return stage::format("%s-%d", resId, variant);
}

// Variants count from 0. One qualifies if it isn't bought and its last view lies more than a day
// back; at exactly `kSecondsPerDay` it still waits.
std::vector<int> candidateVariants(VWDecoration& decoration) {
    const std::string& resId = decoration.decorationVO->resId;
    std::vector<int> variants;
    for (int variant = 0; variant < decoration.numMutations(); ++variant) {
        const std::int64_t lastWatched = model().getExtValue(ext::kAdChances, lastWatchedKey(resId, variant));
        if (!model().isDecoBought(resId, variant) && gameTime() - lastWatched > kSecondsPerDay) {
            variants.push_back(variant);
        }
    }
    return variants;
}

// Returns the dialog after showing it, so that a caller can still adjust it, as the building offer
// does with its label.
UIWatchAdConfirmPanel* askToWatch(const std::string& adId, const std::string& icon, std::function<void()> onReward) {
    auto* dialog = make_auto<UIWatchAdConfirmPanel>();
    dialog->setAdId(adId);
    dialog->setIcon(icon);
    dialog->setRewardVideoCallback(std::move(onReward));
    UIMain::getInstance()->showPanelOnStack(dialog);
    return dialog;
}

void onClickDecorationBubble(const std::string& resId, int variant) {
    // The icon's name pads the variant to two digits, so variant 3 ends in "_m03_f00". The
    // callback copies `resId`, since the dialog outlasts this call.
    askToWatch(kDecorationAd, stage::format("%s_m%02d_f00", resId, variant), [resId, variant] {
        model().increaseAdPlayTime(kDecorationAd);
        model().setExtValue(ext::kAdChances, lastWatchedKey(resId, variant), gameTime());
    });
}

}  // namespace

BVChanceAdBoostModel* BVChanceAdBoostModel::getInstance() {
    static auto* instance = new BVChanceAdBoostModel;
    return instance;
}

void BVChanceAdBoostModel::startArragementAdChances() {
    stage::scheduler().every(this, "BVChanceAdBoostModelChecker", kCheckInterval, [] {});
}

void BVChanceAdBoostModel::checkIfNeedToPromoptDecAds() {
    if (!model().isAdUnderPlayLimits(kDecorationAd)) return;
    BVScene* scene = BVScene::getInstance();
    VWDecoration* decoration = scene->getRandomDec();
    if (!decoration) return;
    const std::vector<int> variants = candidateVariants(*decoration);
    // `pickOne` below needs at least one variant to pick from.
    if (variants.empty()) return;

    auto* bubble = make_auto<VWAdBubble>();
    const stage::Size size = decoration->size();
    bubble->setAnchor(stage::anchor::kBottom);
    // The bubble is anchored at its bottom: over a decoration 100 wide it stands 20 to the right
    // of the position and 150 above the top.
    bubble->setPosition(decoration->position() + stage::Vec2{size.width / 2 - 30, size.height + 150});
    // The variant is drawn now and bound with a copy of the id, so the tap needs neither the
    // decoration nor a new draw.
    bubble->setCallback(std::bind_front(onClickDecorationBubble, decoration->decorationVO->resId, pickOne(variants)));
    scene->map()->orderLayer()->addChild(bubble, std::numeric_limits<int>::max());
}

void BVChanceAdBoostModel::onClickBuildingBubble() {
    // Only the bubble goes here; `offeredBuilding` stays set because the reward still needs it.
    if (const VWFoodMachine* building = offeredBuilding.get()) {
        removeBuildingAdBubble(building->machineVO->lineX, building->machineVO->slotY);
    }
    const auto finishBuilding = [this] {
        // The offer is emptied as it is read, so a second call emits nothing. The building is
        // fetched anew because it may be gone by the time the reward comes.
        const VWFoodMachine* building = std::exchange(offeredBuilding, {}).get();
        if (building) emit(N_UI_INSTANT_FINISH_MACHINE_AD, building->machineVO->id);
    };
    askToWatch("ad_finished_building", "", finishBuilding)->setLabel(tr("看广告加快建设描述"));
}

void BVChanceAdBoostModel::removeBuildingAdBubble(int lineX, int slotY) {
    // Takes the entry out of the map even if its bubble is already gone. An unknown place gives an
    // empty handle, and nothing happens.
    const auto entry = buildingBubbles.extract(placeOf(lineX, slotY));
    if (entry && entry.mapped().get()) entry.mapped().get()->removeFromParent();
}
