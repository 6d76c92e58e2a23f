#include "panels/shop/UIIAPLi.h"

#include "BVResUtil.h"
#include "core/AdManager.h"
#include "core/Bridge.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "engine/platform/Audio.h"
#include "features/BVIAPModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "panels/shop/StartPurchase.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Vec2 kPictureCentre{112, -113};
constexpr Vec2 kButtonCentre{113, -352};
constexpr Size kButtonSize{212, 80};
constexpr int kPackLines = 3;
constexpr float kPackFirstLineTop = -231;
constexpr float kPackLinePitch = 24;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

}  // namespace

bool UIIAPLi::init() {
    ui::addFrame(this, {.box = {0, 0, 223, 400}});
    ui::addFrame(this, {.frame = "mainframe_2", .box = {kPictureCentre, {215, 220}}, .anchor = anchor::kCentre});
    return true;
}

void UIIAPLi::showCash(const std::string& productId, int amount, const std::string& icon) {
    showPack(productId, tr("%d钱", amount), icon);
}

void UIIAPLi::showOil(const std::string& productId, int amount, const std::string& icon) {
    showPack(productId, tr("%d油", amount), icon);
}

void UIIAPLi::showPack(const std::string& productId, const std::string& caption, const std::string& icon) {
    ui::addSprite(this, {.frame = icon, .at = kPictureCentre});
    addPriceBox();
    ui::addLabel(this, {.text = caption, .box = {13, -245, 200, 45}});
    addBuyButton(productId);
}

void UIIAPLi::showWelcomePack(const std::string& productId, const std::string& icon) {
    ui::addSprite(this, {.frame = "purchase_background", .at = kPictureCentre});
    addPriceBox();
    ui::addSprite(this, {.frame = icon, .at = kPictureCentre, .scale = 1.7f});
    ui::addLabel(this, {.key = icon + "_title", .size = 22, .box = {7, -191, 209, 31}});
    // Its three lines fill the price box, at the size of the staff cards' descriptions beside it.
    for (int line = 0; line < kPackLines; ++line) {
        const float top = kPackFirstLineTop - kPackLinePitch * line;
        ui::addLabel(this, {.key = format("%s_%d", icon, line), .size = 22, .box = {7, top, 209, kPackLinePitch}});
    }
    addBuyButton(productId);
    if (model().hasGotWelcomePack()) showAsOwned("purchase_aleady_btn");
}

void UIIAPLi::showPurchaseNpc(const std::string& productId, const std::string& staffName) {
    showStaff(staffName);
    addBuyButton(productId);
    if (model().doesOwnNpc(staffName) && !model().isNpcTryingOnly(staffName)) showAsOwned("正使用");
}

void UIIAPLi::showNpcTry(const std::string& staffName) {
    showStaff(staffName);
    button_ = ui::addButton(this, {BTN_YELLOW_TV, kButtonCentre, kButtonSize, "试用按钮"}, [this] { onClickTry(); });
    button_->setEnabled(!model().doesOwnNpc(staffName) && model().haveNpcTryChance(staffName));
}

void UIIAPLi::showStaff(const std::string& staffName) {
    staffName_ = staffName;
    listeners_.on(N_BUFF_NPC_ACTIVE, [this] { onNpcActived(); });

    ui::addSprite(this, {.frame = "purchase_background", .at = kPictureCentre});
    addPriceBox();
    ui::addSprite(
        this,
        {.frame = BVResUtil::getBuffNpcFrame(staffName), .at = {113, -204}, .anchor = anchor::kBottom, .scale = 2});
    ui::addLabel(this, {.key = format("bnpc_%s", staffName), .size = 22, .box = {10, -191, 206, 31}});
    ui::addLabel(this, {.key = format("bnpc_%s_desc", staffName), .size = 22, .box = {13, -231, 200, 72}});
}

void UIIAPLi::addPriceBox() {
    ui::addFrame(this, {.frame = "mainframe_2", .box = {113, -267, 212, 75}, .anchor = anchor::kCentre});
}

void UIIAPLi::addBuyButton(const std::string& productId) {
    productId_ = productId;
    button_ = ui::addButton(this, {BTN_YELLOW, kButtonCentre, kButtonSize}, [this] { onClickBuy(); });
    button_->setString(BVIAPModel::getInstance()->getProductInfo(productId));
}

void UIIAPLi::showAsOwned(std::string_view captionKey) {
    button_->setEnabled(false);
    button_->setString(tr(captionKey));
}

void UIIAPLi::onClickBuy() {
    if (!approvePurchase(productId_)) return;
    const int yuan = BVGameModel::getIapInfoByName(productId_).price;
    ThinkingDataBridge::logUserEvent("pre_order", {{"price", yuan}, {"iap_id", productId_}});
    ThinkingDataBridge::setUserPorpertyOnce("first_order_time", std::to_string(gameTime()));
    Bridge::iapPurchase(productId_);
}

void UIIAPLi::onClickTry() {
    if (!AdManager::IsRewardReady()) return UIMain::getInstance()->showAlertBox(tr("ad_not_enough_tip"));
    const auto startTrial = [name = staffName_](const std::string&) {
        model().tryNpc(name);
        emit(N_BUFF_NPC_ACTIVE, name);
    };
    const auto resumeMusic = [](const std::string&) { stage::audio::resumeMusic(); };
    stage::audio::pauseMusic();
    AdManager::ShowRewardAd("ad_npc_try", {AdManager::RewardEvent::Rewarded, startTrial},
                            {AdManager::RewardEvent::Closed, resumeMusic},
                            // A skipped video is never closed, and the music must not stay silent after it.
                            {AdManager::RewardEvent::Cancelled, resumeMusic});
}

void UIIAPLi::onNpcActived() {
    button_->setEnabled(!model().doesOwnNpc(staffName_));
}
